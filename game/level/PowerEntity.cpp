/*
 * Ties the energy stone to the run: a grant can trigger a save, and using a stone from the bag
 * turns it into player energy and reports the use.
 */
#include "game/level/PowerEntity.h"

#include "framework/native/AnalyticsEvent.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/player/Player.h"

namespace Game {

float PowerEntity::GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag) {
    const float granted = PropEntity::GetReward(rewardCount, editorid, match, flag);
    // Tests what the base really granted, not what was asked for: a request for 1 that grants 0
    // does not save.
    if (granted >= 0.9f) BattleController::Instance().Save(SaveFlag::None);
    return granted;
}

bool PowerEntity::IsShowButton(PropsBase* prop, BagItem* item) {
    (void)prop;
    (void)item;
    const Player* player = Player::player();
    return player && player->energy < player->playerAtt.energy;
}

void PowerEntity::OnButtonInBag(BagItem* item) {
    // Checked before the stone is taken, because the energy value and the reported ID both depend
    // on the row.
    if (!item || !dbData) return;
    if (BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>()) bag->ConsumeItem(item, 1);
    if (Player* player = Player::player()) player->ChangeEnergy(static_cast<float>(dbValue()));
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::UseProps, std::to_string(dbData->ID), false);
}

}  // namespace Game
