/*
 * Keeps a stored count of takes per offer row and turns it into the bag's multiplier. SetItem
 * reads the count and applies it to the bag before the base class fills the tile; a successful
 * press raises the count and fills the tile again.
 */
#include "game/screens/AddCountBag.h"

#include <string>

#include "framework/core/LocalFileMgr.h"
#include "framework/time/TimeHelper.h"
#include "game/screens/RewardUI.h"

namespace Game {

namespace {

std::string RowId(const std::shared_ptr<RewardBag>& bag) { return bag ? std::to_string(bag->iap()->id()) : std::string(); }

// Reading can also write: on a new day it stores 0 before returning it.
int32_t ReadTakes(const std::string& id) {
    if (Module::TimeHelper::IsNewDay(id)) {
        Module::LocalFileMgr::SetInt(AddCountBag::CountKey + id, 0);
        return 0;
    }
    return Module::LocalFileMgr::GetInt(AddCountBag::CountKey + id, 0);
}

// Example: after a stored 4 the next take passes 5, which equals Cycle, so 0 is stored and the
// next offer is ×1.
void WriteTakes(const std::string& id, int32_t value) {
    Module::LocalFileMgr::SetInt(AddCountBag::CountKey + id, value == AddCountBag::Cycle ? 0 : value);
}

}  // namespace

int32_t AddCountBag::beishu() const { return ReadTakes(RowId(reward)); }

void AddCountBag::beishu(int32_t value) const { WriteTakes(RowId(reward), value); }

void AddCountBag::SetItem(std::shared_ptr<RewardBag> rewardBag) {
    reward = std::move(rewardBag);
    if (!reward) {
        ShopItemChinese::SetItem(nullptr);
        return;
    }
    const int32_t count = beishu();
    reward->product(static_cast<float>(count + 1));
    ShopItemChinese::SetItem(reward);
    if (engine::Text* t = off.Get()) {
        if (engine::Transform* badge = t->transform()->parent()) badge->gameObject()->SetActive(count > 0);
        t->text = "×" + std::to_string(count + 1);
    }
    if (engine::SceneObject* o = adsBuy.Get()) o->SetActive(true);
    SetInteractable(!m_attempt.open());
}

void AddCountBag::DefaultListener() {
    if (!reward) return;
    const engine::Ref<AddCountBag> self(this);
    const std::shared_ptr<RewardBag> bag = reward;
    m_attempt.Run(bag, [self, bag](bool success) {
        if (success) {
            // The count is read again here, not kept from the press, and belongs to the captured
            // bag even if the tile shows another one by now.
            const std::string id = RowId(bag);
            WriteTakes(id, ReadTakes(id) + 1);
            RewardUI::OpenRewardUI(bag);
        }
        if (AddCountBag* tile = self.Get()) tile->SetItem(tile->reward);
    });
    SetInteractable(!m_attempt.open());
}

}  // namespace Game
