// The physics settings: the shipped asset's layer numbers and matrix, and refusals that change
// nothing.
#include "engine/physics/PhysicsSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/LayerMask.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
namespace {

// Loads the shipped physics asset before each test and resets the settings after it. The settings
// are reached through static calls, so one test's layers and matrix would otherwise still be there
// for the next. The parameterised fixtures below inherit this and start from the same loaded
// state.
class PhysicsSettingsTest : public ::testing::Test {
public:
    void SetUp() override {
        std::ifstream in(TOMB_SOURCE_DIR "/content/Bundles/Config/Physics.asset");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        // A fatal failure here makes gtest skip the test body but still run TearDown, so an asset
        // that is refused shows up as its own error text.
        ASSERT_TRUE(PhysicsSettings::Apply(Json::parse(text.str()), error)) << error;
    }
    void TearDown() override { PhysicsSettings::Reset(); }
    static int32_t L(const char* name) { return LayerMask::NameToLayer(name); }
};

TEST_F(PhysicsSettingsTest, TheShippedLayersHaveTheirNumbers) {
    // Masks are built by shifting 1 by these numbers, so a renumbered layer changes what a stored
    // mask means. Numbers 1, 3 to 7 and 18 are not checked.
    const std::pair<const char*, int32_t> layers[] = {{"Default", 0},  {"Ignore Raycast", 2}, {"Player", 8},
                                                      {"Wall", 9},     {"Door", 10},          {"Monster", 11},
                                                      {"Ground", 12},  {"Shop", 13},          {"UnactiveThing", 14},
                                                      {"Props", 15},   {"UnVisiableProps", 16}, {"MonsterAttackBall", 17},
                                                      {"PlayerBlock", 19}, {"DeadMonster", 20}};
    for (const auto& [name, layer] : layers) EXPECT_EQ(L(name), layer) << name;
    EXPECT_FLOAT_EQ(PhysicsSettings::gravity().y, -9.81f);
}

struct Pair {
    const char* a;
    const char* b;
    bool meets;
};

class ShippedMatrixTest : public PhysicsSettingsTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(ShippedMatrixTest, Holds) {
    const Pair& p = GetParam();
    // The table lists a pair in one order only. Asking both ways round checks that the matrix is
    // symmetric.
    EXPECT_EQ(CollisionMatrix::Meets(L(p.a), L(p.b)), p.meets);
    EXPECT_EQ(CollisionMatrix::Meets(L(p.b), L(p.a)), p.meets);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ShippedMatrixTest,
    ::testing::Values(Pair{"Player", "Wall", true}, Pair{"Player", "Monster", false}, Pair{"Player", "DeadMonster", false},
                      Pair{"Monster", "Wall", true}, Pair{"PlayerBlock", "Player", true}, Pair{"PlayerBlock", "Monster", false},
                      Pair{"PlayerBlock", "Default", false}, Pair{"UnactiveThing", "Ground", true},
                      Pair{"UnactiveThing", "Wall", true}, Pair{"UnactiveThing", "Default", true},
                      Pair{"UnactiveThing", "Player", false}, Pair{"UnactiveThing", "UnactiveThing", false},
                      Pair{"UnVisiableProps", "Default", false}, Pair{"UnVisiableProps", "UnVisiableProps", false},
                      Pair{"MonsterAttackBall", "Player", true}, Pair{"Props", "Ground", true}),
    [](const ::testing::TestParamInfo<Pair>& info) {
        // gtest wants unique names made of letters, digits and underscores, such as Player_Wall.
        // "Ignore Raycast" could not be used here as it is, because of its space.
        return std::string(info.param.a) + "_" + info.param.b;
    });

struct Refusal {
    const char* name;
    const char* json;
};

// The good settings are in force before the bad ones are tried, so anything a refused Apply wrote
// would show against them.
class RefusedSettingsTest : public PhysicsSettingsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSettingsTest, ChangeNothing) {
    std::string error;
    EXPECT_FALSE(PhysicsSettings::Apply(Json::parse(GetParam().json), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(L("Player"), 8);
    EXPECT_FALSE(CollisionMatrix::Meets(L("Player"), L("Monster")));
    EXPECT_FLOAT_EQ(PhysicsSettings::gravity().y, -9.81f);
}

// Two cases put a well-formed gravity with y 1 beside the bad entry. An Apply that stored gravity
// before checking the rest would leave 1 where the test expects -9.81.
INSTANTIATE_TEST_SUITE_P(
    Bad, RefusedSettingsTest,
    ::testing::Values(Refusal{"NotAnObject", "[]"}, Refusal{"ShortGravity", R"({"gravity": [0, 1]})"},
                      Refusal{"LayerOutOfRange", R"({"gravity": [0, 1, 0], "layers": {"32": "X"}})"},
                      Refusal{"LayerNotANumber", R"({"layers": {"eight": "X"}})"},
                      Refusal{"UnknownIgnoredLayer", R"({"gravity": [0, 1, 0], "ignore": [["Player", "Nobody"]]})"},
                      Refusal{"UnknownMeetsOnly", R"({"meetsOnly": {"Nobody": []}})"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
