// The game's layer masks and numbers from the shipped physics layers.
#include "game/level/MaskLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/physics/PhysicsSettings.h"

namespace Game {
namespace {

constexpr int32_t Bit(int layer) { return 1 << layer; }

TEST(MaskLayerTest, TheMasksAndLayersComeFromTheShippedLayerNames) {
    std::ifstream in(TOMB_SOURCE_DIR "/content/Bundles/Config/Physics.asset");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    ASSERT_TRUE(engine::PhysicsSettings::Apply(engine::Json::parse(text.str()), error)) << error;
    // Default 0, Player 8, Wall 9, Door 10, Monster 11, Ground 12, Shop 13, UnactiveThing 14,
    // Props 15, MonsterAttackBall 17, DeadMonster 20.
    EXPECT_EQ(MaskLayer::LookPointBlock(), Bit(8) | Bit(15) | Bit(0) | Bit(12) | Bit(9) | Bit(10) | Bit(11));
    EXPECT_EQ(MaskLayer::obstacal(), Bit(0) | Bit(12) | Bit(9) | Bit(10) | Bit(15));
    EXPECT_EQ(MaskLayer::PlayerShot(), Bit(11) | Bit(15) | Bit(0) | Bit(12) | Bit(9) | Bit(10) | Bit(13) | Bit(17));
    EXPECT_EQ(MaskLayer::MonsteShot(), Bit(8) | Bit(15) | Bit(0) | Bit(12) | Bit(9) | Bit(10));
    EXPECT_EQ(MaskLayer::Playerlayer(), 8);
    EXPECT_EQ(MaskLayer::unActiveThing(), 14);
    EXPECT_EQ(MaskLayer::deadMonster(), 20);
    // Computed once: renaming the layers later changes nothing.
    engine::PhysicsSettings::Reset();
    EXPECT_EQ(MaskLayer::Playerlayer(), 8);
}

}  // namespace
}  // namespace Game
