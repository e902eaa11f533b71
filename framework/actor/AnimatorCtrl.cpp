/*
 * Turns requests made by clip name and layer index into calls on the AnimationLayer objects in
 * _layer, with the clip data taken from _animationInfo. ChangeController builds both lists from
 * the owner's animator and must run again when that animator takes another state machine. Playing,
 * fading, the parameter tween and the frame update stop at isAlive, while pausing and the lookups
 * do not. Pause, Continue and RefreshSpeed all write the animator's speed, and the pause flag
 * decides which value a later refresh writes.
 */
#include "framework/actor/AnimatorCtrl.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/tween/Tweens.h"
#include "framework/actor/AnimationBlendTree.h"
#include "framework/actor/AnimationCallback.h"

namespace Module {

AnimatorCtrl::AnimatorCtrl(IAnimatorObject& owner) : AgentCtrlBase(owner), owner(&owner) { ChangeController(owner); }

AnimatorCtrl::~AnimatorCtrl() = default;

void AnimatorCtrl::ChangeController(IAnimatorObject& tar) {
    // The layers are reset while owner still points to the previous object; only then are the
    // lists emptied and the new owner taken.
    for (const auto& layer : _layer) layer->Reset();
    _layer.clear();
    _animationInfo.clear();
    owner = &tar;
    engine::Animator* anim = tar.animator();
    if (!anim) return;
    for (int32_t i = 0; i < anim->layerCount(); ++i) _layer.push_back(std::make_shared<AnimationLayer>(*this, i));
    // An animator without a state machine still gets its layers but no clip records, so Play finds
    // no name and answers null until a record is added.
    if (!anim->controller()) return;
    for (const engine::AnimationClip& clip : anim->controller()->animationClips())
        _animationInfo.push_back(std::make_shared<AnimationInfo>(anim, clip.name, clip.length, clip.loop));
}

// ChangeController clears these records too, so they have to be added again after it. Being
// appended, such a record loses to an earlier clip record of the same name when both suit the
// layer.
void AnimatorCtrl::AddBlendTree(std::string fullName) {
    _animationInfo.push_back(std::make_shared<AnimationInfo>(animator(), std::move(fullName), 0.0f, false));
}

std::shared_ptr<AnimationPlay> AnimatorCtrl::Play(std::string_view name, int32_t layer, AnimationFlag flag) {
    if (!isAlive()) return nullptr;
    std::shared_ptr<AnimationInfo> info = GetInfo(name, layer);
    if (!info) return nullptr;
    AnimationLayer* target = GetLayer(layer);
    if (!target) return nullptr;
    return target->Play(std::move(info), owner->GetTranslateTime(name), nullptr, flag);
}

void AnimatorCtrl::BreakAnimation(int32_t layer, bool SendEvent, AnimationFlag flag) {
    if (!isAlive()) return;
    // The request goes to the AnimatorCtrl that GetAgentCtrl answers, which need not be this
    // object; this one serves only when there is none.
    AnimatorCtrl* ctrl = GetAgentCtrl<AnimatorCtrl>();
    (ctrl ? ctrl : this)->FadeOutLayer(layer, SendEvent, flag | AnimationFlag::ForceFadeOut);
}

bool AnimatorCtrl::FadeOutLayer(int32_t layer, bool sendEvent, AnimationFlag flag) {
    if (!isAlive()) return false;
    AnimationLayer* target = GetLayer(layer);
    return target && target->FadeOutLayer(sendEvent, flag, {});
}

bool AnimatorCtrl::FadeOutToDefaultLayer(bool sendEvent, AnimationFlag flag) {
    if (!isAlive()) return false;
    // Ends at the first layer that is up, so one call fades one layer. With layers 2 and 3 up it
    // fades 2, whereas currentLayer would answer 3.
    for (size_t i = 1; i < _layer.size(); ++i) {
        // Held by the list while it runs: a hook may change the controller.
        const std::shared_ptr<AnimationLayer> layer = _layer[i];
        if (layer->isPlaying()) return layer->FadeOutLayer(sendEvent, flag | AnimationFlag::ForceFadeOut, {});
    }
    return false;
}

engine::Tween AnimatorCtrl::SetFloat(std::string name, float target, float time) {
    engine::Animator* anim = animator();
    if (!isAlive() || !anim) return {};
    // The tween's functions can run after the animator is gone, so they hold a Ref and test it
    // each time: reading then gives 0 and writing does nothing.
    const engine::Ref<engine::Animator> ref(anim);
    engine::Tween tween = engine::Tweens::To([ref, name] { return ref ? ref->GetFloat(name) : 0.0f; },
                                             [ref, name](float value) {
                                                 if (ref) ref->SetFloat(name, value);
                                             },
                                             target, time);
    tween.SetIgnoreTimeScale().SetTarget(anim);
    return tween;
}

void AnimatorCtrl::Pause() {
    if (engine::Animator* anim = animator()) anim->speed = 0;
    // The copy holds a share of each layer, so a station handler that calls ChangeController can
    // empty _layer without upsetting this loop or destroying the layer being paused.
    for (const auto& layer : std::vector(_layer)) layer->PauseLayer();
    SetPause(true);
}

void AnimatorCtrl::Continue() {
    // Without a controller-wide pause this does nothing, so a layer held by PauseLayer alone needs
    // ContinueLayer. After a full pause every layer is continued, including one that was held
    // separately before.
    if (!isPause()) return;
    // The speed is read from the owner again, not restored from a saved value, so a change made
    // during the pause takes effect here.
    if (engine::Animator* anim = animator()) anim->speed = owner->animatorSpeed();
    for (const auto& layer : std::vector(_layer)) layer->ContinueLayer();
    SetPause(false);
}

// Leaves the controller's pause flag alone, so isPause stays as it was.
void AnimatorCtrl::PauseLayer(int32_t layer) {
    if (AnimationLayer* target = GetLayer(layer)) target->PauseLayer();
}

void AnimatorCtrl::ContinueLayer(int32_t layer) {
    if (AnimationLayer* target = GetLayer(layer)) target->ContinueLayer();
}

std::shared_ptr<AnimationInfo> AnimatorCtrl::GetInfo(std::string_view name, int32_t layer) const {
    for (const auto& info : _animationInfo)
        if (info->name == name && info->isSameLayer(layer)) return info;
    return nullptr;
}

// Ignores the layer, unlike GetInfo. If the first "hit" record is bound to layer 1 and a second is
// unbound, Play on layer 2 uses the second, but this answers the first one's duration.
float AnimatorCtrl::GetAnimationDuation(std::string_view name) const {
    for (const auto& info : _animationInfo)
        if (info->name == name) return info->durationTime();
    return 0;
}

std::string AnimatorCtrl::GetPlayingName(int32_t index) const {
    const AnimationLayer* layer = GetLayer(index);
    if (!layer || !layer->currentPlay()) return {};
    return layer->currentPlay()->playInfo()->name;
}

AnimationLayer* AnimatorCtrl::currentLayer() const {
    // The test comes before the decrement: with three layers the body sees 2, then 1, and stops
    // before 0. With no layers it never runs and the result is null.
    for (size_t i = _layer.size(); i-- > 1;)
        if (_layer[i]->isPlaying()) return _layer[i].get();
    return defalutLayer();
}

// The pointer is borrowed from _layer and lasts only as long as the layer is held there or by a
// copy, so don't keep it across ChangeController.
AnimationLayer* AnimatorCtrl::GetLayer(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _layer.size()) return nullptr;
    return _layer[static_cast<size_t>(index)].get();
}

engine::Animator* AnimatorCtrl::animator() const { return owner->animator(); }

void AnimatorCtrl::OnCreat() {
    _speedRefresh = owner->onSwitchStation().Subscribe([this] { RefreshSpeed(); });
    if (engine::Animator* anim = animator()) anim->logWarnings = false;
}

void AnimatorCtrl::OnBorn() {
    if (!isAlive()) return;
    for (size_t i = 1; i < _layer.size(); ++i) _layer[i]->Reset();
}

void AnimatorCtrl::OnUpdate() {
    if (!isAlive()) return;
    // isAlive is tested once, before the loop: if the owner dies during layer 0's update, the
    // remaining layers still get theirs this frame.
    for (const auto& layer : std::vector(_layer)) layer->OnUpdate();
}

void AnimatorCtrl::OnDestroy() { _speedRefresh.Reset(); }

bool AnimatorCtrl::isAlive() const {
    const InitStation station = owner->initStation();
    return station == InitStation::Normal || station == InitStation::PreDead;
}

void AnimatorCtrl::RefreshSpeed() {
    // Testing the pause flag keeps a paused animator at 0 when the owner changes station;
    // otherwise that change would set it moving again.
    if (engine::Animator* anim = animator()) anim->speed = isPause() ? 0.0f : owner->animatorSpeed();
}

engine::Animator* AnimatorCtrl::EditorInit(engine::Transform* transform) {
    if (!transform) return nullptr;
    engine::Animator* anim = transform->gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (anim) anim->applyRootMotion = false;
    return anim;
}

engine::Animator* AnimatorCtrl::EditorInitWithTimeLine(engine::Transform* transform) {
    engine::Animator* anim = EditorInit(transform);
    if (!anim) return nullptr;
    engine::SceneObject* object = anim->gameObject();
    auto* director = object->GetComponent<engine::PlayableDirector>();
    // An existing director is reused, so repeated calls on one object don't add a second.
    if (!director) director = object->AddComponent<engine::PlayableDirector>();
    director->timeUpdateMode = engine::DirectorUpdateMode::Manual;
    director->playOnAwake = false;
    return anim;
}

void AnimatorCtrl::RegisterComponents() {
    engine::ComponentRegistry::Register<AnimationCallback>("AnimationCallback");
    engine::StateMachineBehaviourRegistry::Register<AnimationBlendTree>("AnimationBlendTree");
}

}  // namespace Module
