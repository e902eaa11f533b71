/*
 * Plays the end scene in two stages: Play sets up the cameras at once, and a routine starts the
 * director after a real-time wait. isPlay links the stages to LateUpdate, which turns the camera
 * rig only between the director's start and OnComplete.
 */
#include "game/level/EndTimeline.h"

#include "framework/time/Async.h"
#include "game/player/CameraCtrl.h"

namespace Game {

void EndTimeline::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) {
    PlayerTimeline::Play(player, enemy, nullptr, args);
    // Stored after the base Play, which is given no callback of its own.
    onFinishEvent = std::move(callBack);
    ShowDirector(true);
    for (const engine::Ref<engine::Camera>& camera : _camera) CameraCtrl::AddCamera(camera.Get(), 0);
    StartRoutine(engine::Ref<EndTimeline>(this), waitOwner());
}

engine::Routine EndTimeline::StartRoutine(engine::Ref<EndTimeline> self, Module::ObjectKey owner) {
    co_await Module::Async::WaitforSecondsRealTime(CutSeconds, owner);
    // The scene may be destroyed during the wait, so the reference is resolved only now and a null
    // ends the routine.
    EndTimeline* timeline = self.Get();
    if (!timeline) co_return;
    timeline->StartDirector();
    CloseMask(FadeSeconds);
    // The fade is not awaited, so the rig starts following while the overlay is still opening.
    timeline->isPlay = true;
}

void EndTimeline::OnComplete() {
    // The screen goes black before the cameras leave the stack, which hides the switch.
    Black();
    for (const engine::Ref<engine::Camera>& camera : _camera) CameraCtrl::RemoveCamera(camera.Get());
    isPlay = false;
    PlayerTimeline::OnComplete();
}

void EndTimeline::LateUpdate() {
    // The empty check must come before front(), which is undefined on an empty list.
    if (!isPlay || !updateCamera || _camera.empty()) return;
    engine::Transform* rig = CameraCtrl::trans();
    const engine::Camera* first = _camera.front().Get();
    if (rig && first) rig->SetRotation(first->transform()->rotation());
}

void EndTimeline::OnDestroy() {
    if (updateCamera) CameraCtrl::Reset();
    PlayerTimeline::OnDestroy();
}

}  // namespace Game
