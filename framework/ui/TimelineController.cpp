#include "framework/ui/TimelineController.h"

#include <utility>

namespace Module {

namespace {
TimelineController::BackKeyBlock& BlockSlot() {
    static TimelineController::BackKeyBlock block;
    return block;
}
}  // namespace

void TimelineController::SetBackKeyBlock(BackKeyBlock block) { BlockSlot() = std::move(block); }

void TimelineController::BlockBackKey(bool blocked) {
    if (BlockSlot()) BlockSlot()(blocked);
}

void TimelineController::Start() {
    engine::PlayableDirector* director = playable.Get();
    if (!director) return;
    listened_ = director;
    stoppedKey_ = director->stopped.AddListener([this](engine::PlayableDirector&) { OnComplete(); });
    if (startHide && !director->isPrepared()) director->gameObject()->SetActive(false);
}

void TimelineController::OnDestroy() {
    if (engine::PlayableDirector* director = listened_.Get()) director->stopped.RemoveListener(stoppedKey_);
    listened_ = nullptr;
}

void TimelineController::Play(engine::SceneObject* player, engine::SceneObject* enemy, std::function<void()> callBack,
                              const Args& args) {
    (void)player;
    (void)enemy;
    (void)callBack;
    (void)args;
    engine::PlayableDirector* director = playable.Get();
    if (!isInit && director && director->playableAsset) {
        for (engine::PlayableBinding& binding : director->playableAsset->outputs()) {
            bindingDict.insert_or_assign(binding.streamName, std::move(binding));
        }
        isInit = true;
    }
    BlockBackKey(true);
}

void TimelineController::OnComplete() {
    BlockBackKey(false);
    if (onFinishEvent) {
        const std::function<void()> finish = std::exchange(onFinishEvent, nullptr);
        finish();
    }
    if (engine::PlayableDirector* director = playable.Get()) director->gameObject()->SetActive(false);
}

}  // namespace Module
