/*
 * Turns a drop row into loot that lies in the level as a bag. A new drop draws its reward and
 * count in the constructor, while a restored one takes the saved pair. GetDropBag and RestoreBag
 * both load the bag through LoadBag, which gives it a shared handle to the drop. When the bag is
 * picked up, GetReward grants the reward with the multiplier and keys that GetDropBag stored.
 */
#include "game/level/Drop.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/assets/AssetLoad.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/TextDigits.h"
#include "framework/data/DataMgr.h"
#include "framework/ui/UIController.h"
#include "game/commerce/Commercialize.h"
#include "game/level/BattleController.h"
#include "game/level/DropBag.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsCtrl.h"

namespace Game {
namespace {

void PlayCoin() {
    if (auto play = Module::AudioPlay::Play(Drop::CoinSound)) play->SetIgnorePause(true);
}

}  // namespace

Drop::Drop(int32_t id) {
    Find(id);
    if (dbData) Draw(id);
}

Drop::Drop(int32_t id, int32_t savedReward, int32_t savedCount) {
    Find(id);
    // The reward is rebuilt from the saved id without a new draw, so loading can't change what had
    // dropped.
    if (!dbData) return;
    rewardId = savedReward;
    reward = Commercialize::GetReward(savedReward);
    count = savedCount;
}

void Drop::Find(int32_t id) {
    // The loop doesn't stop at a match, so with duplicate ids the last row wins.
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::DropData>().tableList())
        if (row->ID == id) dbData = row;
    if (!dbData) Module::GameDebug::LogErrorFormat("{0}没有掉落物,请检查表", id);
}

// The four lists are parallel and split at '_'. With rewards "11_12", minimums "1_5", maximums
// "1_8" and weights "30_70", index 1 gives reward 12 and a count from 5 to 8.
void Drop::Draw(int32_t id) {
    const std::vector<float> ids = Module::ExtendUtil::ToFloatArray(dbData->rewardID, '_');
    const std::vector<float> mins = Module::ExtendUtil::ToFloatArray(dbData->min, '_');
    const std::vector<float> maxs = Module::ExtendUtil::ToFloatArray(dbData->max, '_');
    const std::vector<float> weights = Module::ExtendUtil::ToFloatArray(dbData->weight, '_');
    const int32_t index = Module::RandomHelper::RandomWeight(weights);
    const auto at = static_cast<size_t>(index);
    // A negative index fails quietly; an index beyond one of the lists is logged. Either way
    // reward stays null, which the bag methods test.
    if (index < 0 || at >= ids.size() || at >= mins.size() || at >= maxs.size()) {
        if (index >= 0) Module::GameDebug::LogErrorFormat("Drop {0}: the lists are of unequal length", id);
        return;  // nothing drawn: the drop never drops
    }
    rewardId = static_cast<int32_t>(ids[at]);
    reward = Commercialize::GetReward(rewardId);
    const auto low = static_cast<int32_t>(mins[at]);
    const auto high = static_cast<int32_t>(maxs[at]);
    // The integer range leaves out its upper end, hence the added 1. A maximum at or below the
    // minimum gives the minimum.
    count = high > low ? engine::Random::Range(low, high + 1) : low;
}

void Drop::GetDropBag(float multiplier, std::vector<std::string> keys, std::function<void(DropBag*)> callback) {
    if (!dbData || !reward) return;
    // Drawn before anything is stored or loaded, so a drop that fails here keeps its old keys and
    // multiplier.
    if (Module::RandomHelper::RandomValue(dbData->noDropRate)) return;
    match = std::move(keys);
    plus = multiplier;
    LoadBag(std::move(callback));
}

void Drop::RestoreBag(engine::Vector3 position) {
    if (!dbData || !reward) return;
    LoadBag([position](DropBag* bag) { bag->transform()->SetPosition(position); });
}

void Drop::LoadBag(std::function<void(DropBag*)> callback) {
    // Needs a Drop already owned by a shared_ptr. The captured handle keeps it alive until the bag
    // has loaded.
    std::shared_ptr<Drop> self = shared_from_this();
    Module::AssetLoad::LoadGameObject<DropBag>(BagModel, nullptr, [self, callback](DropBag* bag) {
        if (!bag) return;
        // Comes before the callback, so the callback gets a bag that already holds its drop.
        bag->SetDrop(self);
        if (callback) callback(bag);
    });
}

// Null both without a reward and for a reward of another type.
PropEntity* Drop::entity() const { return dynamic_cast<PropEntity*>(reward.get()); }

void Drop::GetReward() {
    PropEntity* item = entity();
    if (!item) return;
    if (item->showDropGain()) {
        PropsCtrl* props = BattleController::GetCtrl<PropsCtrl>();
        // Asked before the grant below. A reward shown earlier gets just the coin sound, and the
        // view opens for others or when there is no PropsCtrl.
        if (props && props->ShownBefore(item)) {
            PlayCoin();
        } else {
            // The view reads an IBag; the shared handle keeps the drop alive while it is shown.
            Module::UIController::Instance().Open("BagInteractiveUI", Module::UITweenType::Fade,
                                                  {std::static_pointer_cast<IBag>(shared_from_this())});
        }
    }
    // A multiplier of 1.5 and a count of 4 grant 6.
    item->GetReward(plus * static_cast<float>(count), 0, match, Module::RewardFlag::NoAudio);
}

void Drop::OnButtonPutToBag() {
    Module::UIController::Instance().Open("GameUI", Module::UITweenType::Fade, Module::OpenFlag::Insertion);
    if (PropEntity* item = entity(); item && item->showDropGain()) PlayCoin();
}

std::string Drop::GetText(std::string_view kind) { return reward ? reward->GetText(kind) : std::string(); }

std::string Drop::modelName() const {
    const PropEntity* item = entity();
    return item ? item->modelName() : std::string();
}

void Drop::GetModel(ModelCallback callback) {
    // Without an entity the callback is never called.
    if (PropEntity* item = entity()) item->GetModel(std::move(callback));
}

}  // namespace Game
