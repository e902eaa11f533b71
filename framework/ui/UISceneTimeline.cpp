/*
 * Drives the menu timeline in two phases that share the `loop` flag: while it is set, the loop
 * marker rewinds the director, and Play clears it to let the intro run through to its end.
 */
#include "framework/ui/UISceneTimeline.h"

#include <utility>

#include "framework/core/LocalFileMgr.h"
#include "framework/native/AnalyticsEvent.h"

namespace Module {

void UISceneTimeline::Start() {
    TimelineController::Start();
    if (engine::SceneObject* model = playerModel.Get()) model->SetActive(!LocalFileMgr::ContainKey(kIntroSeenKey));
}

void UISceneTimeline::OnSignal(const engine::TimelineMarker& marker) {
    if (marker.signal == kLoopSignal) {
        CheckLoop();
    } else {
        TimelineController::OnSignal(marker);
    }
}

void UISceneTimeline::CheckLoop() {
    // After Play has cleared the flag, a loop marker is ignored and cannot pull the intro back to
    // 0.
    if (!loop) return;
    engine::PlayableDirector* director = playable.Get();
    if (!director) return;
    director->SetTime(0);
    director->Play();
}

void UISceneTimeline::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack,
                           const Args& args) {
    (void)player;
    (void)enemy;
    (void)args;
    BeginPlay();
    // The flag and the callback are set before the director moves, so signals and completion meet
    // the new state.
    loop = false;
    onFinishEvent = std::move(callBack);
    if (engine::PlayableDirector* director = playable.Get()) {
        director->SetTime(kIntroStart);
        director->Play();
    }
    AnalyticsEvent::SendEvent(AnalyticsType::PlayAnimation, key, true);
}

}  // namespace Module
