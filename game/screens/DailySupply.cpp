/*
 * Runs a once-a-day supply tile: a tap requests the reward, a stored flag locks the tile after
 * success, and a countdown runs towards tomorrow. SetItem clears the flag on a new day, and the
 * update refills the tile when the date changes while it is visible.
 */
#include "game/screens/DailySupply.h"

#include <string>

#include "framework/assets/Language.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/core/StringFormat.h"
#include "framework/time/TimeHelper.h"
#include "game/screens/RewardUI.h"
#include "game/screens/TileLock.h"

namespace Game {

bool DailySupply::isGet() { return Module::LocalFileMgr::GetBool(IsGetKey); }
void DailySupply::isGet(bool value) { Module::LocalFileMgr::SetBool(IsGetKey, value); }

void DailySupply::SetItem(std::shared_ptr<RewardBag> rewardBag) {
    ShopItemChinese::SetItem(std::move(rewardBag));
    if (!reward) return;
    m_filledDay = Module::TimeHelper::today();
    // Must come before ShowLock, which draws the lock from this flag.
    if (Module::TimeHelper::IsNewDay(std::to_string(reward->iap()->id()))) isGet(false);
    ShowLock();
}

void DailySupply::ShowLock() { ShowTileLock(*this, isGet(), m_attempt.open()); }

void DailySupply::DefaultListener() {
    if (!reward || isGet()) return;
    const engine::Ref<DailySupply> self(this);
    const std::shared_ptr<RewardBag> bag = reward;
    m_attempt.Run(bag, [self, bag](bool success) {
        if (success) {
            // The flag and the popup do not depend on the tile, so a reward that arrives after the
            // tile is gone still counts as taken.
            isGet(true);
            RewardUI::OpenRewardUI(bag);
        }
        if (DailySupply* tile = self.Get()) {
            if (success) tile->SetItem(bag);
            else tile->ShowLock();
        }
    });
    // Redrawn after Run so that the lock reflects an attempt still open.
    ShowLock();
}

void DailySupply::OnChildUpdate() {
    engine::Text* text = remainTime.Get();
    if (!reward || !text || !text->gameObject()->activeInHierarchy()) return;
    if (Module::TimeHelper::today() != m_filledDay) {
        // Refilling records the new day, so this branch runs once per date change.
        SetItem(reward);
        return;
    }
    const Module::TimeSpan left = Module::TimeHelper::remainTomorrow();
    text->text = Module::StringFormat::Format(Module::Language::GetContent("1507"), left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace Game
