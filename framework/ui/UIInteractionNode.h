#pragma once
// UIInteractionNode: the pooled HUD prompt that floats over an interaction point (LookPoint).
//
// UpdateNode(parent), run by the HUD once per frame for each prompt it holds: with a bound point,
// scale 1, position = the point projected to the UI with the source's camera, interactable =
// the point's isButtonActive, parent = `parent`; then
// - inside 1.2 times the view range but not inside it (IsInVisiable(1.2) && !IsInVisiable(1)):
//   the prompt keeps its look (the hysteresis between circle and icon);
// - the point reports onCircle: circleIcon shown, isButton cleared, CloseIcon();
// - else circleIcon hidden, SetIcon(None) (the point's style, taps on) and showTips with the
//   point's tips (hidden when empty).
// A tap (DefaultListener) on a usable point performs it and shows the point's interactiveTips in
// failTips for maxShowTime game seconds (a second tap restarts the wait).
// Selecting an icon sets the button's NoAudio flag and audio text for an entry marked mute and
// clears both back to the prompt's own sound for any other selection; a prompt taken from its
// pool starts with its own sound again.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"
#include "framework/ui/InterActiveStyle.h"
#include "framework/ui/UIBtnBase.h"

namespace engine {
class Transform;
}

namespace Module {

class LookPoint;

class UIInteractionNode : public UIBtnBase {
public:
    struct IconInfo {
        InterActiveStyle station = InterActiveStyle::None;
        engine::Ref<engine::SceneObject> icon;
        std::string audio;
        bool mute = false;
    };

    // (show, point, done): a point asks the HUD to create (true) or drop (false) its prompt;
    // done (may be empty) ends the point's loading state.
    static Delegate<bool, LookPoint*, std::function<void()>>& onShowLookPoint();

    engine::Ref<LookPoint> lookPoint;
    std::vector<IconInfo> icon;
    engine::Ref<engine::SceneObject> circleIcon;
    engine::Ref<engine::Text> failTips;
    engine::Ref<engine::Text> showTips;
    float maxShowTime = 1;
    bool isButton = false;
    engine::Ref<engine::Image> rayCastImage;

    void UpdateNode(engine::Transform* parent);
    void SetIcon(InterActiveStyle station);
    void SetIconItem(InterActiveStyle station);
    void CloseIcon();
    void ReturnToPool() override;
    void OnGetObjectFromPool() override;
    // The tap handler (public so the HUD and tests can run it without a pointer).
    void DefaultListener() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetRayCast(bool on);
    void SetMute(bool mute, const std::string& audio);

    std::string m_ownAudio;
    bool m_ownNoAudio = false;
};

}  // namespace Module
