/*
 * Drives a cut-scene through two timed sequences hidden by the black overlay, and tells listeners
 * when a play starts and ends. CoveredStart and CoveredEnd darken the screen at once and leave the
 * rest to coroutines, which wait in real time and then look the timeline up again through its Ref.
 * The virtual hooks let a kind add its own steps at fixed points of those sequences. The waits are
 * keyed to the scene object, so OnDestroy can cancel them with one call.
 */
#include "game/level/PlayerTimeline.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "framework/time/Async.h"
#include "game/level/BattleController.h"
#include "game/level/BlackMaskChange.h"
#include "game/level/TimelineCtrl.h"
#include "game/player/Player.h"

namespace Game {

Module::Delegate<PlayerTimeline&>& PlayerTimeline::onPlayed() {
    static Module::Delegate<PlayerTimeline&> played;
    return played;
}

Module::Delegate<PlayerTimeline&>& PlayerTimeline::onEnded() {
    static Module::Delegate<PlayerTimeline&> ended;
    return ended;
}

void PlayerTimeline::Start() {
    TimelineController::Start();
    if (!isStory()) return;
    // Registered before the object may be hidden, so that the system can still find a hidden
    // cut-scene by its key.
    if (TimelineCtrl* ctrl = BattleController::GetCtrl<TimelineCtrl>()) ctrl->AddStoryTimeline(key, this);
    if (startHide && !isInit) gameObject()->SetActive(false);
}

void PlayerTimeline::OnDestroy() {
    Module::Async::StopAsync(waitOwner());
    if (isStory()) {
        TimelineCtrl* ctrl = BattleController::GetCtrl<TimelineCtrl>();
        // Another timeline may have registered under the same key since; its entry must survive
        // the destruction of this one.
        if (ctrl && ctrl->GetStoryTimeline(key) == this) ctrl->RemoveStoryTimeline(key);
    }
    TimelineController::OnDestroy();
}

void PlayerTimeline::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) {
    TimelineController::Play(player, enemy, std::move(callBack), args);
    onPlayed().Invoke(*this);
}

void PlayerTimeline::OnComplete() {
    onEnded().Invoke(*this);
    TimelineController::OnComplete();
}

bool PlayerTimeline::Bind(std::string_view stream, engine::SceneObject* target) {
    engine::PlayableDirector* director = playable.Get();
    // A stream missing from bindingDict is refused before the director is touched, so the existing
    // bindings stay as they were.
    if (!director || !target || bindingDict.find(stream) == bindingDict.end()) return false;
    director->SetGenericBinding(stream, engine::Ref<engine::SceneObject>(target));
    return true;
}

void PlayerTimeline::BindPlayerBody(const Player* player) {
    const engine::Animator* body = player ? player->timelineAnim.Get() : nullptr;
    Bind(PlayerAnim, body ? body->gameObject() : nullptr);
}

void PlayerTimeline::PlacePlayer(Player* player, const engine::Transform* point, bool toggleController) {
    if (!player || !point) return;
    engine::CharacterController* mover = toggleController ? player->characterController.Get() : nullptr;
    // Position and rotation are both written while the controller is off. It comes back enabled
    // even if it was off before the call.
    if (mover) mover->SetEnabled(false);
    player->transform()->SetPosition(point->position());
    player->transform()->SetRotation(point->rotation());
    if (mover) mover->SetEnabled(true);
}

void PlayerTimeline::StartDirector() {
    if (engine::PlayableDirector* director = playable.Get()) director->Play();
}

void PlayerTimeline::Black() {
    if (BlackMaskChange* mask = BlackMaskChange::Instance()) mask->Black();
}

void PlayerTimeline::CloseMask(float time) {
    if (BlackMaskChange* mask = BlackMaskChange::Instance()) mask->Close(time);
}

void PlayerTimeline::Cover() {
    ShowDirector(true);
    Black();
}

void PlayerTimeline::CoveredStart(std::function<void()> callBack, Player* player) {
    onFinishEvent = std::move(callBack);
    Cover();
    // The raw pointers become Refs here because either object may be destroyed while the coroutine
    // waits.
    CoverRoutine(engine::Ref<PlayerTimeline>(this), engine::Ref<Player>(player), waitOwner());
}

engine::Routine PlayerTimeline::CoverRoutine(engine::Ref<PlayerTimeline> self, engine::Ref<Player> player, Module::ObjectKey owner) {
    co_await Module::Async::WaitforSecondsRealTime(CutSeconds, owner);
    PlayerTimeline* timeline = self.Get();
    if (!timeline) co_return;
    timeline->StartDirector();
    timeline->OnDirectorStarted();
    CloseMask(FadeSeconds);
    BlockBackKey(true);
    // The player may have gone during the wait; BindPlayerBody then passes a null target and Bind
    // changes nothing.
    timeline->BindPlayerBody(player.Get());
    timeline->AfterCut();
}

void PlayerTimeline::CoveredEnd() {
    Black();
    CleanUp();
    UncoverRoutine(engine::Ref<PlayerTimeline>(this), waitOwner());
}

engine::Routine PlayerTimeline::UncoverRoutine(engine::Ref<PlayerTimeline> self, Module::ObjectKey owner) {
    co_await Module::Async::WaitforSecondsRealTime(CutSeconds, owner);
    PlayerTimeline* timeline = self.Get();
    if (!timeline) co_return;
    CloseMask(FadeSeconds);
    timeline->AfterWait();
    // The qualified name skips the kind's override. A virtual call would land there, and an
    // override that calls CoveredEnd would begin the whole ending again.
    timeline->PlayerTimeline::OnComplete();
}

}  // namespace Game
