#pragma once
// PowerEntity: the energy stone. Granting it saves the run; its bag button shows while the
// player's energy is below the maximum of the player's attribute set, and using one takes one
// stone out of the bag and gives the row's value (for the mission's difficulty) as energy.
#include "game/level/PropEntity.h"

namespace Game {

class PowerEntity : public PropEntity {
public:
    using PropEntity::PropEntity;

    // The base grant; when at least 0.9 was granted, the run is saved.
    float GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag) override;
    using PropEntity::GetReward;
    // The player's energy is below its maximum (whatever the prop and item).
    bool IsShowButton(PropsBase* prop, BagItem* item) override;
    // One stone consumed, dbValue energy to the player, then "UseProps" without the mission.
    void OnButtonInBag(BagItem* item) override;
};

}  // namespace Game
