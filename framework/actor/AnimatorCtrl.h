#pragma once
// The layered animation controller of an agent: wraps the owner's engine animator, lists its
// clips as AnimationInfo records, keeps one AnimationLayer per animator layer and plays clips by
// name on a layer. Playing answers an AnimationPlay handle (tracked, awaitable); layers above the
// base fade their weight in while an animation holds them and out when the last one lets go;
// breaking a play cross-fades its layer to the owner's default state. Diagnostics go to the
// owner's log.
//
// Alive while the owner is Normal or PreDead (death animations play). Life cycle: OnCreat
// subscribes the speed refresh to the owner's station changes (animator speed 0 while paused,
// else the owner's animatorSpeed) and switches the animator's warnings off; OnBorn resets every
// layer but 0; OnUpdate updates every layer's current play in index order; OnDestroy
// unsubscribes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/actor/AgentCtrlBase.h"
#include "framework/actor/AnimationFlag.h"
#include "framework/actor/AnimationInfo.h"
#include "framework/actor/AnimationLayer.h"
#include "framework/actor/AnimationPlay.h"
#include "framework/actor/IAnimatorObject.h"
#include "framework/core/Delegate.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Module {

class AnimatorCtrl : public AgentCtrlBase {
public:
    // The owner must outlive the controller; runs ChangeController(owner).
    explicit AnimatorCtrl(IAnimatorObject& owner);
    ~AnimatorCtrl() override;

    // After the owner's animator took another state machine: every layer reset, then one layer
    // per animator layer and one record per clip, in the state machine's order.
    void ChangeController(IAnimatorObject& tar);
    // Appends a record of duration 0 for a blend-tree state.
    void AddBlendTree(std::string fullName);

    // Plays `name` on `layer`; empty when not alive, the name has no record free for that layer,
    // or the layer does not exist.
    std::shared_ptr<AnimationPlay> Play(std::string_view name, int32_t layer, AnimationFlag flag);
    // While alive: the layer fades out, forced (its current play breaks).
    void BreakAnimation(int32_t layer, bool SendEvent, AnimationFlag flag);
    // While alive: the layer lets go of its current play's name; false without that layer.
    bool FadeOutLayer(int32_t layer, bool sendEvent, AnimationFlag flag);
    // While alive: the lowest layer above 0 that is up fades out, forced; false when none is.
    bool FadeOutToDefaultLayer(bool sendEvent, AnimationFlag flag);
    // While alive: tweens the float parameter `name` to `target` over `time` seconds of real time.
    engine::Tween SetFloat(std::string name, float target, float time);

    // Pause: animator speed 0 and every current play paused; Continue undoes it.
    void Pause() override;
    void Continue() override;
    // The same for one layer's current play.
    void PauseLayer(int32_t layer);
    void ContinueLayer(int32_t layer);

    // The first record named `name` that is unbound or bound to `layer`, or null.
    std::shared_ptr<AnimationInfo> GetInfo(std::string_view name, int32_t layer) const;
    // The duration of the first record named `name`; 0 for none.
    float GetAnimationDuation(std::string_view name) const;
    // The name of the current play of the layer at `index`; empty for none.
    std::string GetPlayingName(int32_t index) const;

    // The highest layer that is up (layer 0 when no other is).
    AnimationLayer* currentLayer() const;
    AnimationLayer* defalutLayer() const { return _layer.empty() ? nullptr : _layer.front().get(); }
    // The layer with that index, or null.
    AnimationLayer* GetLayer(int32_t index) const;
    engine::Animator* animator() const;
    const std::vector<std::shared_ptr<AnimationLayer>>& layer() const { return _layer; }
    const std::vector<std::shared_ptr<AnimationInfo>>& animationInfo() const { return _animationInfo; }
    bool isPause() const { return AgentCtrlBase::isPause(); }

    // Life cycle.
    void OnCreat() override;
    void OnBorn() override;
    void OnUpdate() override;
    void OnDestroy() override;
    // Normal or PreDead.
    bool isAlive() const override;

    // The first animator among the transform's descendants (inactive ones included), with root
    // motion off; null for none.
    static engine::Animator* EditorInit(engine::Transform* transform);
    // EditorInit, plus a timeline director found on (or added to) the animator's object, set to
    // manual update and not to play on awake.
    static engine::Animator* EditorInitWithTimeLine(engine::Transform* transform);
    // Registers the stored-tree and state-behaviour names of the animation toolkit:
    // "AnimationCallback" (component), "AnimationBlendTree" (state behaviour).
    static void RegisterComponents();

    // Raised (while alive) with the index of a layer that faded out.
    Delegate<int32_t> onFadeOutLayer;
    IAnimatorObject* owner;

private:
    friend class AnimationLayer;

    void RefreshSpeed();

    std::vector<std::shared_ptr<AnimationLayer>> _layer;
    std::vector<std::shared_ptr<AnimationInfo>> _animationInfo;
    Subscription _speedRefresh;
};

}  // namespace Module
