/*
 * Keeps a taken bag locked across openings by storing a flag and a deadline in LocalFileMgr. A tap
 * runs the bag through m_attempt, a success writes both values, and SetItem turns them back into
 * the tile's look. OnChildUpdate drives the countdown and reopens the tile.
 */
#include "game/screens/StoreTimeReward.h"

#include <algorithm>

#include "framework/assets/Language.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/core/StringFormat.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "framework/time/TimeHelper.h"
#include "game/screens/RewardUI.h"
#include "game/screens/TileLock.h"

namespace Game {

bool StoreTimeReward::isGet() { return Module::LocalFileMgr::GetBool(IsGetKey); }
void StoreTimeReward::isGet(bool value) { Module::LocalFileMgr::SetBool(IsGetKey, value); }
Module::DateTime StoreTimeReward::deadLine() { return Module::LocalFileMgr::GetDateTime(DeadLineKey); }
void StoreTimeReward::deadLine(Module::DateTime value) { Module::LocalFileMgr::SetDateTime(DeadLineKey, value); }

void StoreTimeReward::SetItem(std::shared_ptr<RewardBag> rewardBag) {
    ShopItemChinese::SetItem(std::move(rewardBag));
    if (!reward) return;
    if (Module::TimeHelper::now() >= deadLine()) isGet(false);
    ShowTileLock(*this, isGet(), m_attempt.open());
}

void StoreTimeReward::DefaultListener() {
    if (!reward || isGet()) return;
    const engine::Ref<StoreTimeReward> self(this);
    const std::shared_ptr<RewardBag> bag = reward;
    // The bag is captured apart from the tile, so a success still locks and pays out after the
    // tile is gone or refilled.
    m_attempt.Run(bag, [self, bag](bool success) {
        if (success) {
            const auto row = bag->iap()->GetData<Module::IRwardData>();
            isGet(true);
            deadLine(Module::TimeHelper::now() + Module::TimeSpan::FromSeconds(row ? row->deadTune : 0));
            RewardUI::OpenRewardUI(bag);
        }
        // This has to follow the deadline write: SetItem clears the flag once now reaches the
        // stored deadline, so an old one would unlock the tile at once.
        if (StoreTimeReward* tile = self.Get()) tile->SetItem(tile->reward);
    });
    ShowTileLock(*this, isGet(), m_attempt.open());
}

void StoreTimeReward::OnChildUpdate() {
    engine::Text* text = remainTime.Get();
    if (!reward || !text || !text->gameObject()->activeInHierarchy()) return;
    const Module::TimeSpan left = deadLine() - Module::TimeHelper::now();
    if (left.Ticks() <= 0) {
        isGet(false);
        // Refilling hides the countdown badge, which stops this branch from repeating.
        SetItem(reward);
        return;
    }
    text->text = Module::StringFormat::Format(Module::Language::GetContent("1507"), std::clamp(left.Hours(), 0, 24),
                                              std::clamp(left.Minutes(), 0, 60), std::clamp(left.Seconds(), 0, 60));
}

}  // namespace Game
