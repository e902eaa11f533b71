// The shipped skill content: each kind's asset reads as that kind, its animation is a state of
// the controller it plays on with events named after it, indexed 0, 1, ... in order, and the
// kind's configuration row holds one multiplier per event index.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/actor/SkillAsset.h"
#include "framework/actor/SkillRegistry.h"
#include "game/monsters/skills/MeleeSkills.h"
#include "game/monsters/skills/MonsterSkillComponents.h"

namespace Game::Testing {
namespace {

// Checks the shipped files against each other without running a monster: the skill asset names an
// animation, the controller lists that animation's events, and the configuration row supplies a
// damage for each. Every case reads the files afresh through the helpers below, which reduce a
// controller to event indices by state and the table to piece counts by id. The skill kinds have
// to be registered before an asset can be read.
const std::filesystem::path kContent = std::filesystem::path(TOMB_SOURCE_DIR) / "content";

// A file that cannot be opened gives an empty string and no error here, so it is left to whoever
// parses the text to notice.
std::string Text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

engine::Json JsonOf(const std::filesystem::path& path) { return engine::Json::parse(Text(path)); }

// The event indices of every state of a controller, by state name.
std::map<std::string, std::vector<int>> Events(const std::string& controller) {
    std::map<std::string, std::vector<int>> events;
    const engine::Json json = JsonOf(kContent / "Bundles" / controller);
    for (const auto& layer : json["layers"])
        for (const auto& state : layer["states"]) {
            // Creates the entry even when the state has no events. The caller can thus tell a
            // state that is absent from one that is present but silent. States of the same name in
            // several layers share one list.
            std::vector<int>& list = events[state["name"].get<std::string>()];
            if (!state.contains("events")) continue;
            // Only events carrying the state's own name are collected, in file order. Others are
            // passed over and do not count towards the indices.
            for (const auto& event : state["events"])
                if (event["string"] == state["name"]) list.push_back(event["int"].get<int>());
        }
    return events;
}

// The number of '_'-joined multipliers of each row, by id.
std::map<int, size_t> Pieces() {
    std::map<int, size_t> pieces;
    const engine::Json table = JsonOf(kContent / "config" / "MonsterSkillData.json");
    for (const auto& row : table["rows"]) {
        const std::string damage = row["damage"].get<std::string>();
        // One more than the separators: "1_1.5_2" has two and so three pieces. If an id occurs
        // twice, the later row wins.
        pieces[row["ID"].get<int>()] = 1 + static_cast<size_t>(std::count(damage.begin(), damage.end(), '_'));
    }
    return pieces;
}

struct ContentCase {
    const char* kind;
    const char* controller;
};

class SkillContentTest : public ::testing::TestWithParam<ContentCase> {
public:
    // The registries are shared by the whole process, so they are emptied before the kinds are
    // registered and again in TearDown, which keeps one test's registrations from the next.
    void SetUp() override {
        Module::SkillRegistry::Reset();
        engine::ComponentRegistry::Reset();
        RegisterMonsterSkills();
    }
    void TearDown() override {
        Module::SkillRegistry::Reset();
        engine::ComponentRegistry::Reset();
    }
};

TEST_P(SkillContentTest, TheAssetItsAnimationsEventsAndItsRowAgree) {
    const ContentCase& c = GetParam();
    const std::string address = std::string("Monster/Skills/") + c.kind + ".asset";
    std::string error;
    const auto asset = Module::SkillAsset::Read(address, Text(kContent / "Bundles" / address), error);
    ASSERT_NE(asset, nullptr) << error;
    ASSERT_EQ(asset->skill->name(), c.kind);
    const auto* skill = dynamic_cast<const MonsterSkill*>(asset->skill.get());
    ASSERT_NE(skill, nullptr);

    std::string animation;
    if (const auto* melee = dynamic_cast<const MeleeAttack*>(skill)) {
        animation = melee->animation();
        // Equal ends are allowed here because a melee window includes both. A sprint excludes its
        // maximum, so equal ends would leave it no distance at which to start, hence the strict
        // comparison below.
        EXPECT_LE(melee->minDistance, melee->maxDistance);
    } else if (const auto* sprint = dynamic_cast<const SprintSkill*>(skill)) {
        animation = sprint->attackAnimation();
        EXPECT_LT(sprint->minDistance, sprint->maxDistance);
    }
    const auto events = Events(c.controller);
    ASSERT_TRUE(events.contains(animation)) << animation;
    const std::vector<int>& indices = events.at(animation);
    // An empty list would pass the loop below without a single comparison. With it ruled out, 0,
    // 1, 2 passes and 0, 2 fails at its second entry.
    ASSERT_FALSE(indices.empty()) << animation;
    for (size_t i = 0; i < indices.size(); ++i) EXPECT_EQ(indices[i], static_cast<int>(i)) << animation;

    const auto pieces = Pieces();
    ASSERT_TRUE(pieces.contains(skill->dbId())) << skill->dbId();
    // The event index selects the damage piece, so a missing piece would make an event hit for
    // zero, and a surplus one would never be used.
    EXPECT_EQ(pieces.at(skill->dbId()), indices.size()) << animation;
}

constexpr const char* kMelee = "Monster/MeleeCorpse/MeleeCorpse.controller";
constexpr const char* kKinds = "Monster/Skills/SkillAnimations.controller";

// A kind is checked only if it is listed here, along with the controller that holds its animation.
INSTANTIATE_TEST_SUITE_P(MonsterSkills, SkillContentTest,
                         ::testing::Values(ContentCase{"Slash", kMelee}, ContentCase{"Boxing", kKinds}, ContentCase{"Claw", kKinds},
                                           ContentCase{"Stick", kKinds}, ContentCase{"BossStick", kKinds},
                                           ContentCase{"Stabbing", kKinds}, ContentCase{"ContinueStabbing", kKinds},
                                           ContentCase{"WhirlHit", kKinds}, ContentCase{"LeftPat", kKinds},
                                           ContentCase{"RightPat", kKinds}, ContentCase{"RightSweep", kKinds},
                                           ContentCase{"LeftSweep", kKinds}, ContentCase{"Embrace", kKinds},
                                           ContentCase{"SprintStabbing", kKinds}, ContentCase{"SprintContinueStabbing", kKinds}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace Game::Testing
