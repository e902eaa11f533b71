#pragma once
// One layer of an agent's animator under the animation controller: its current play, the names
// of the animations holding it up, and its weight fades. Layer 0 always has full weight.
//
//   Play:          breaks the current play (with events; a paused one is only let go), fades the
//                  layer in, cross-fades the animator to the clip, and makes the new play current.
//   station handler (the play's first subscriber, while the controller is alive): when the play
//                  completes or breaks, the layer fades out for its name (unless NotAutoOut), the
//                  caller's callback runs, and the layer lets go of the play.
//   break step:    a Playing play breaks, the owner is told, and the animator cross-fades to the
//                  owner's default state for the layer (if any).
//   FadeOutLayer:  the name leaves the holding list, the current play breaks, and the layer goes
//                  down when nothing holds it any more (or ForceFadeOut), never layer 0.
// Weight fades are tweens on scaled time with the default easing; a new fade stops the running
// one without completing it.
//
// Decisions: a play that is no longer the layer's current one (a paused play replaced by another)
// leaves the layer alone when it ends later. A fade-out run again by the station handler during
// its own break leaves the outer call nothing to do (one weight fade, one onFadeOutLayer).
// Reset takes the layer fully down (no holding names either).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/actor/AnimationFlag.h"
#include "framework/actor/AnimationInfo.h"
#include "framework/actor/AnimationPlay.h"

namespace Module {

class AnimatorCtrl;

class AnimationLayer : public std::enable_shared_from_this<AnimationLayer> {
public:
    using StationCallback = std::function<void(AnimationPlayStation)>;

    // The controller owns its layers.
    AnimationLayer(AnimatorCtrl& ctrl, int32_t layer) : ctrl(&ctrl), layer(layer) {}
    AnimationLayer(const AnimationLayer&) = delete;
    AnimationLayer& operator=(const AnimationLayer&) = delete;

    // Plays `info` over `translateTime` (fraction of its length); see above.
    std::shared_ptr<AnimationPlay> Play(std::shared_ptr<AnimationInfo> info, float translateTime, StationCallback callback,
                                        AnimationFlag flag);
    // Breaks the current play and lets go of it; false when nothing broke.
    bool BreakPlay(bool sendEvent);
    // Holds the layer up for `name` and fades its weight in (not on layer 0).
    void FadeInLayer(const std::string& name, AnimationFlag flag);
    // `name` (empty: the current play's) lets go of the layer; see above. True when it went down.
    bool FadeOutLayer(bool sendEvent, AnimationFlag flag, std::string name);
    // Weight 0, no current play, nothing holding it.
    void Reset();
    // Pause / Continue of the current play.
    void PauseLayer();
    void ContinueLayer();
    // Updates the current play.
    void OnUpdate();
    // The layer index as text.
    std::string ToString() const { return std::to_string(layer); }

    // Held up by an animation (layer 0 always).
    bool isPlaying() const { return _isPlaying || layer == 0; }
    const std::shared_ptr<AnimationPlay>& currentPlay() const { return _currentPlay; }
    // The animations holding the layer up.
    const std::vector<std::string>& fadeList() const { return _fadeList; }
    // The running weight fade (inactive when none).
    const engine::Tween& fadeIn() const { return _fadeIn; }

    AnimatorCtrl* const ctrl;
    const int32_t layer;

private:
    void OnStation(AnimationPlay& play, AnimationFlag flag, const StationCallback& callback);
    bool BreakStep(bool sendEvent, const std::shared_ptr<AnimationPlay>& play);
    void Forget(const std::shared_ptr<AnimationPlay>& play);
    void FadeWeight(float target, float seconds);

    std::vector<std::string> _fadeList;
    bool _isPlaying = false;
    engine::Tween _fadeIn;
    std::shared_ptr<AnimationPlay> _currentPlay;
    uint64_t _fadeOuts = 0;  // completed fade-outs, so an outer one sees a nested one
};

}  // namespace Module
