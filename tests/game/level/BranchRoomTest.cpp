// The second level's branch room in a real run: every spawner places its kind, one supply box of
// the group of three remains, the time door stands open, and a lever turns the statue's arm
// through the level's events.
#include <gtest/gtest.h>

#include "game/level/DoorKinds.h"
#include "game/level/LevelRunWorld.h"
#include "game/level/OpenBagMatch.h"
#include "game/level/PropBox.h"
#include "game/level/PropsCreator.h"
#include "game/level/Puzzles.h"
#include "game/level/Teapot.h"
#include "game/level/Traps.h"

namespace Game {
namespace {

class BranchRoomTest : public Testing::LevelRunWorld {
protected:
    void SetUp() override {
        LevelRunWorld::SetUp();
        Booted();
        ASSERT_TRUE(Enter(17002, EnterNodeType::Restart));
    }
    static PropsBase* Prop(int32_t id) {
        for (PropsCreator* creator : PropsCreator::editorList())
            if (creator->id == id) return creator->prop();
        return nullptr;
    }
};

TEST_F(BranchRoomTest, EverySpawnerPlacesItsKind) {
    EXPECT_NE(dynamic_cast<FireTrap*>(Prop(201)), nullptr);
    EXPECT_NE(dynamic_cast<Teapot*>(Prop(205)), nullptr);
    auto* statue = dynamic_cast<PharaohStatue*>(Prop(206));
    ASSERT_NE(statue, nullptr);
    EXPECT_TRUE(statue->ContainStation(PropsStation::Off));
    EXPECT_NE(dynamic_cast<LeftPullRodBase*>(Prop(207)), nullptr);
    EXPECT_NE(dynamic_cast<RightPullRodBase*>(Prop(208)), nullptr);
    auto* door = dynamic_cast<TimeDoor*>(Prop(209));
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->ContainStation(PropsStation::Off));
    EXPECT_FLOAT_EQ(door->go->transform()->localPosition().y, Door::OpenHeight);
    EXPECT_NE(door->occlusion(), nullptr);
    int boxes = 0;
    for (int32_t id : {202, 203, 204})
        if (auto* box = dynamic_cast<PropBox*>(Prop(id)); box && box->isInit) ++boxes;
    EXPECT_EQ(boxes, 1);
}

TEST_F(BranchRoomTest, TheLeftLeverTurnsTheStatuesLeftArm) {
    auto* statue = dynamic_cast<PharaohStatue*>(Prop(206));
    auto* lever = dynamic_cast<PullRodBase*>(Prop(207));
    ASSERT_TRUE(statue && lever);
    ASSERT_TRUE(lever->Interactive());
    Frames(1);
    EXPECT_EQ(statue->leftArm.index, 1);
    EXPECT_EQ(statue->rightArm.index, 0);
}

}  // namespace
}  // namespace Game
