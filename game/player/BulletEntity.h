#pragma once
// The prop entity of one ammunition row: how many of its kind the bag holds, how many may be
// carried (the matching weapon's bulletBag), handing bullets to a weapon, and granting picked-up
// or bought ammunition up to that limit. Every bag change made here raises onBulletCountChanged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/Delegate.h"
#include "framework/data/tables/ConfigPlayerTables.h"
#include "game/level/PropEntity.h"
#include "game/player/BulletType.h"

namespace Game {

class Weapon;

class BulletEntity : public PropEntity {
public:
    // The prop id of the ammunition whose full bag shows the other carry-limit message.
    static constexpr int32_t SpecialLimitCommonId = 33015;

    explicit BulletEntity(std::shared_ptr<Module::PropData> row);

    // Raised with the entity and the change of its bag count.
    static Module::Delegate<BulletEntity*, int32_t>& onBulletCountChanged();

    BulletType bulletType = BulletType::None;        // from the ammunition row
    std::shared_ptr<Module::BulletData> bulletData;   // the first ammunition row naming this prop row

    // The count of the first bag item of this entity; 0 without one.
    int32_t bagCount() const;
    // The carry limit: the rig weapon's bulletBag, or outside a run the catalogue's.
    int32_t maxCount();
    // The first rig weapon firing this kind (kept while it exists); null when none.
    Weapon* weapon();
    // Takes up to needCount from the bag, raises the change, saves the run; answers the count taken.
    int32_t Get(int32_t needCount);
    // Gives ammunition up to the carry limit without a sound (Group: times createCount).
    void OwnBullet(BulletCreatType type, int32_t count);

    // 0 while below the carry limit, 2 when full.
    int32_t stationCode() override;
    // "connotGet": key "1912"; anything else the base text.
    std::string GetText(std::string_view kind) override;
    // The grant cut to the room left; above 0.9 the change is raised (and the run saved once
    // the fight started); otherwise the carry-limit message box.
    float GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag) override;
    using PropEntity::GetReward;
    bool showDropGain() const override { return true; }

private:
    engine::Ref<Weapon> _weapon;
};

}  // namespace Game
