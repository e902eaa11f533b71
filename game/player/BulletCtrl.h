#pragma once
// The ammunition battle system: at every level run it collects the ammunition entities (its
// loading step initBullet) and finds one by kind.
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/Delegate.h"
#include "game/level/BattleSystem.h"
#include "game/player/BulletType.h"

namespace Game {

class BulletEntity;

class BulletCtrl : public BattleSystem {
public:
    static constexpr const char* StepTag = "initBullet";

    std::vector<BulletEntity*> bulletList;          // the entities, in entity order
    std::shared_ptr<Module::RunTimeAction> initBullet;  // the pending loading step
    Module::Delegate<BulletEntity*> onBulletCountChanged;  // an instance event nothing raises

    // Creates the loading step.
    void OnRestart(EnterNodeType type) override;
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override;

    // The first entity of that kind; null when none.
    BulletEntity* GetBullet(BulletType type) const;

private:
    void InitBullet();
};

}  // namespace Game
