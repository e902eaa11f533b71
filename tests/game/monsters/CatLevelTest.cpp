// The first level's cat over two runs of its mission: born at the entrance, grabbed, recorded for
// its spawner and mission, and not born again when the mission is played again.
#include <gtest/gtest.h>

#include "../level/LevelRunWorld.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "game/monsters/Cat.h"
#include "game/monsters/MonsterCreator.h"

namespace Game::Testing {
namespace {

using CatLevelTest = LevelRunWorld;

MonsterCreator* CatSpawner() {
    for (MonsterCreator* c : MonsterCreator::creatList())
        if (c->id == 301) return c;
    return nullptr;
}

Cat* LevelCat() {
    MonsterCreator* c = CatSpawner();
    return c ? dynamic_cast<Cat*>(c->GetMonster()) : nullptr;
}

TEST_F(CatLevelTest, AGrabbedCatIsNotBornAgainInItsMission) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    Cat* cat = LevelCat();
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(cat->isAlive());
    EXPECT_EQ(cat->editorID(), 301);
    int grabs = 0;
    const Module::Subscription counted = Cat::onGrab().Subscribe([&] { ++grabs; });
    cat->Grab();
    Frames(2);
    EXPECT_EQ(LevelCat(), nullptr) << "gone";
    EXPECT_EQ(grabs, 1);
    const auto rows = Module::DataMgr::Instance().GetSqlService<Module::CatSaveData>().tableList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->editorID, 301);
    EXPECT_EQ(rows.front()->missionId, 17001);

    ASSERT_TRUE(Leave(OutGameStation::Break));
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    Frames(2);
    ASSERT_NE(CatSpawner(), nullptr);
    EXPECT_EQ(LevelCat(), nullptr) << "grabbed in this mission before";
}

}  // namespace
}  // namespace Game::Testing
