#pragma once
// BlackMaskChange: the one full-screen black overlay of the game, with a line of text in front
// of it. Cut-scenes hide their cuts behind it, the player's death shows it with a dying remark,
// the level's end covers the switch to the result screens with it.
//
// The mask fades run in real time (unscaled), so a paused or scaled game clock never holds
// them. Mask fades do not overlap: Black, Open, Close and Resurrection first end a running mask
// fade without completing it (its completion does not run and onComplete stays pending).
// A remark hides itself: a routine on the entry component (so it runs while the overlay's
// object is hidden) waits 3.5 s of game time, fades the text out over 0.5 s and hides it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class BlackMaskChange final : public engine::Behaviour {
public:
    // A remark's colour fade, its typing, and how long it stays before it fades out.
    static constexpr float TextFadeSeconds = 0.5f;
    static constexpr float TypingSeconds = 1.5f;
    static constexpr float TextShownSeconds = 3.5f;
    // The object holding the entry component, where the hiding routine runs.
    static constexpr const char* EntryObject = "GamePlay";

    // Registers the stored-tree type "BlackMaskChange" (fields "maskImage", "text", "endText",
    // "deathLabel", "resurrectionCurve" as [[time, value], ...] or [[time, value, in, out], ...]).
    static void Register();
    // The overlay created last; null when none lives.
    static BlackMaskChange* Instance() { return Slot().Get(); }

    // Sets the one-shot callback of the next completed fade of Open, Close with a positive time
    // or Resurrection (replacing an earlier one).
    void OnComplete(std::function<void()> action) { onComplete = std::move(action); }
    // Empties the text, shows the overlay, mask opaque at once.
    void Black();
    // Stops the remark's animations and empties the text. time > 0: the mask fades from opaque to
    // clear over `time` real seconds, then onComplete runs (and is cleared) and the overlay
    // hides; time <= 0: clear and hidden at once, onComplete neither run nor cleared.
    void Close(float time);
    // Empties and shows the text line, shows the overlay and fades the mask in from clear over
    // `time` real seconds; then onComplete. showBanner has no effect.
    void Open(float time, bool showBanner = false);
    // Shows the overlay opaque and fades it to clear over `time` real seconds along
    // resurrectionCurve; then onComplete and the overlay hides.
    void Resurrection(float time);
    // One dying remark, a key of deathLabel picked at random: the text line is shown, its colour
    // fades to opaque white over 0.5 s and the localised text is typed over 1.5 s, both in real
    // time; then the hiding routine. Nothing when deathLabel is empty.
    void ShowText();
    // As ShowText() with the text itself, on game time, without showing the text line's object.
    void ShowText(const std::string& value);
    // The localised endText at once, its colour to opaque white over 0.5 s of game time; then the
    // hiding routine.
    void ShowEndText();

    // The full-screen black image; only its alpha changes.
    engine::Ref<engine::Image> maskImage;
    // The line of text in front of the mask.
    engine::Ref<engine::Text> text;
    // Language key of the end text.
    std::string endText = "0";
    // Language keys of the dying remarks.
    std::vector<std::string> deathLabel = {"2304", "2305", "2306", "2307", "2308"};
    // Easing of the revival fade.
    engine::AnimationCurve resurrectionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // One-shot callback of the next completed fade.
    std::function<void()> onComplete;
    // The running text colour animation of a remark.
    engine::Tween tweener1;
    // The running typing animation of a remark.
    engine::Tween tweener2;

protected:
    // Becomes the instance and hides its object.
    void Awake() override;

private:
    static engine::Ref<BlackMaskChange>& Slot();
    static engine::Routine HideText(engine::Ref<BlackMaskChange> self);

    void SetMaskAlpha(float alpha);
    // Fades the mask to `alpha` in real time; `then` after the completion callback ran.
    engine::Tween FadeMask(float alpha, float time, std::function<void()> then);
    // Runs and clears onComplete.
    void Completed();
    void SetShown(bool shown);
    void ShowTextObject(bool shown);
    // Tweens the text colour to white of the alpha.
    engine::Tween TextColorTo(float alpha, float time);
    void StartHiding();

    engine::Tween m_fade;  // the running mask fade
};

}  // namespace Game
