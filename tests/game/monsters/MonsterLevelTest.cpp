// The first level's spawners over its graph: born, hidden and patrolling at the entrance, a shot
// alerting one, the kill that opens the next node, the row's drop and its bag, the removal at the
// next node, the entries saved there and the monsters restored from them.
#include <gtest/gtest.h>

#include "../level/LevelRunWorld.h"
#include "framework/data/LocalSave.h"
#include "framework/events/EventTools.h"
#include "game/level/Drop.h"
#include "game/monsters/AttackMonster.h"
#include "game/monsters/MonsterCreator.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterPart.h"

namespace Game::Testing {
namespace {

using I = Module::InitStation;
using MonsterLevelTest = LevelRunWorld;

MonsterCreator* Spawner(int32_t id) {
    for (MonsterCreator* c : MonsterCreator::creatList())
        if (c->id == id) return c;
    return nullptr;
}

AttackMonster* Fighter(int32_t id) {
    MonsterCreator* c = Spawner(id);
    return c ? dynamic_cast<AttackMonster*>(c->GetMonster()) : nullptr;
}

void Kill(AttackMonster& m) {
    Module::Damage shot;
    shot.type = Module::WeaponType::Rifle;
    shot.hpDamage.damage = 1000;
    m.FirstPart(MonsterPartType::Body)->OnHurt(nullptr, shot);
}

TEST_F(MonsterLevelTest, TheEntranceBearsItsMonstersAndTheKillOpensTheChamber) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    auto* monsters = BattleController::GetCtrl<MonsterCtrl>();
    ASSERT_NE(monsters, nullptr);
    EXPECT_EQ(monsters->loadMonster, nullptr) << "the loading step ended";
    EXPECT_EQ(monsters->exitMonster.size(), 4u);
    AttackMonster* patrol = Fighter(111);
    AttackMonster* idle = Fighter(112);
    AttackMonster* hidden = Fighter(113);
    AttackMonster* target = Fighter(201);
    ASSERT_TRUE(patrol && idle && hidden && target);
    EXPECT_TRUE(patrol->ContainStation(MonsterStation::Paraller));
    EXPECT_EQ(idle->initStation(), I::Normal);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_EQ(hidden->initStation(), I::OnlyCreat);

    // The pull rod's event shows the hidden one.
    Module::EventTools::SendEvent(1, "", nullptr);
    Frames(2);
    EXPECT_TRUE(hidden->gameObject()->activeSelf());
    EXPECT_EQ(hidden->initStation(), I::Normal);

    // A shot next to the target alerts it, not the others far off.
    monsters->TrySensorMonster(SensorMonsterType::Shot, target->transform()->position(), 1);
    Frames(1);
    EXPECT_EQ(target->fightState(), FightState::Fight);
    EXPECT_EQ(idle->fightState(), FightState::Normal);

    // The idle one's drop is the row's (its spawner names none); the bag comes at the end of the
    // death play.
    Kill(*idle);
    ASSERT_NE(idle->drop(), nullptr);
    ASSERT_NE(idle->drop()->dbData, nullptr);
    EXPECT_EQ(idle->drop()->dbData->ID, 19001);
    Frames(60);
    EXPECT_EQ(idle->initStation(), I::Dead);
    EXPECT_EQ(procedure()->currentNode->name(), "Entrance");

    const engine::Ref<Monster> removed(patrol);
    Kill(*target);
    Frames(1);
    EXPECT_EQ(procedure()->currentNode->name(), "Chamber");
    EXPECT_EQ(monsters->DeadMonster, 2);
    Frames(10);
    EXPECT_FALSE(removed) << "unloaded at the chamber";
    EXPECT_EQ(Module::LocalSave::Read("MonsterDeadCount"), std::optional<std::string>("2"));
    EXPECT_EQ(Module::LocalSave::Read("MonsterSave_111"), std::optional<std::string>("2_0"));
    EXPECT_EQ(Module::LocalSave::Read("MonsterSave_112"), std::optional<std::string>("4_2"));
    EXPECT_EQ(Module::LocalSave::Read("MonsterSave_113"), std::optional<std::string>("2_1"));
    EXPECT_EQ(Module::LocalSave::Read("MonsterSave_201"), std::optional<std::string>("3_2"));
    Frames(1);

    ASSERT_TRUE(Leave(OutGameStation::Break));
    ASSERT_TRUE(Enter(17001, EnterNodeType::FromSave));
    monsters = BattleController::GetCtrl<MonsterCtrl>();
    ASSERT_NE(monsters, nullptr);
    EXPECT_EQ(monsters->DeadMonster, 2);
    EXPECT_EQ(Spawner(111)->GetMonster(), nullptr) << "unloaded";
    EXPECT_EQ(Spawner(112)->GetMonster(), nullptr) << "dead: its corpse destroyed";
    EXPECT_EQ(Spawner(201)->GetMonster(), nullptr);
    AttackMonster* back = Fighter(113);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->gameObject()->activeSelf()) << "its model state 1: hidden";
}

}  // namespace
}  // namespace Game::Testing
