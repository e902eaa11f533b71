// The life perks and their registration.
#include "framework/core/GameDebug.h"
#include "game/commerce/AddMaxLife.h"
#include "game/commerce/MoneyAmount.h"
#include "game/commerce/RecoverLife.h"
#include "game/player/Player.h"

namespace Game {

float RecoverLife::GetReward(float rewardCount, Module::RewardFlag flag) {
    (void)flag;
    // Healing needs a running player; without one the grant is logged and nothing is stored for
    // later.
    if (Player* player = Player::player()) player->ChangeHp(rewardCount);
    else Module::GameDebug::LogError("RecoverLife: no player to heal");
    // The count comes back unchanged, even when nobody was healed.
    return rewardCount;
}

float AddMaxLife::GetReward(float rewardCount, Module::RewardFlag flag) {
    (void)flag;
    // Health is added in whole points: a grant of 2.9 adds 2, and a value beyond the int32 range
    // is held at its limit.
    const int32_t added = MoneyAmount::Truncate(rewardCount, "AddMaxLife");
    if (Player* player = Player::player()) {
        player->AddMaxHp(added);
    } else {
        // Outside a level run the bonus is still kept: the next player reads it at creation.
        Player::StoreMaxHpUp(MoneyAmount::Saturate(int64_t{Player::StoredMaxHpUp()} + added, "AddMaxLife"));
    }
    // Answers the grant as it was passed, not the truncated bonus.
    return rewardCount;
}

// Each factory moves the row data and the saved data into the new perk.
void RegisterLifeServices() {
    GameService::RegisterService("RecoverLife", [](GameService::Data data, GameService::SaveData saveData) {
        return std::make_shared<RecoverLife>(std::move(data), std::move(saveData));
    });
    GameService::RegisterService("AddMaxLife", [](GameService::Data data, GameService::SaveData saveData) {
        return std::make_shared<AddMaxLife>(std::move(data), std::move(saveData));
    });
}

}  // namespace Game
