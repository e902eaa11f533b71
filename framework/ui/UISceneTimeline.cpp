#include "framework/ui/UISceneTimeline.h"

#include <utility>

#include "framework/core/LocalFileMgr.h"
#include "framework/native/AnalyticsEvent.h"

namespace Module {

void UISceneTimeline::Start() {
    TimelineController::Start();
    if (engine::SceneObject* model = playerModel.Get()) model->SetActive(!LocalFileMgr::ContainKey(kIntroSeenKey));
    if (engine::PlayableDirector* director = playable.Get()) {
        signalled_ = director;
        signalKey_ = director->BindSignal(kLoopSignal, [this] { CheckLoop(); });
    }
}

void UISceneTimeline::OnDestroy() {
    if (engine::PlayableDirector* director = signalled_.Get()) director->onMarker.RemoveListener(signalKey_);
    signalled_ = nullptr;
    TimelineController::OnDestroy();
}

void UISceneTimeline::CheckLoop() {
    if (!loop) return;
    engine::PlayableDirector* director = playable.Get();
    if (!director) return;
    director->SetTime(0);
    director->Play();
}

void UISceneTimeline::Play(engine::SceneObject* player, engine::SceneObject* enemy, std::function<void()> callBack,
                           const Args& args) {
    (void)player;
    (void)enemy;
    (void)args;
    loop = false;
    onFinishEvent = std::move(callBack);
    if (engine::PlayableDirector* director = playable.Get()) {
        director->SetTime(kIntroStart);
        director->Play();
    }
    AnalyticsEvent::SendEvent(AnalyticsType::PlayAnimation, key, true);
}

}  // namespace Module
