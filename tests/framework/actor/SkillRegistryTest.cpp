// Skill kinds: stored skill assets, clones, names, icons and texts.
#include "framework/actor/SkillRegistry.h"

#include <gtest/gtest.h>

#include "SkillTestKit.h"
#include "framework/assets/Language.h"

namespace Module {
namespace {

using Testing::ChainSkill;

// The registry is static state shared by the tests. It is reset before the test kinds are
// registered, because a name that is already taken throws, and again afterwards so that no kind is
// left behind.
class SkillRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkillRegistry::Reset();
        Testing::RegisterTestSkills();
    }
    void TearDown() override { SkillRegistry::Reset(); }
};

TEST_F(SkillRegistryTest, ReadsAStoredSkillAndClonesItsAuthoredFields) {
    std::string error;
    const auto asset = SkillRegistry::Read(engine::Json::parse(R"({
        "class": "ChainSkill",
        "fields": {"icon": [{"type": "hud", "iconKey": "skill_01"}],
                   "text": [{"type": "name", "textKey": "1001"}],
                   "chain": ["A", "time:0.5"], "cdKind": "manual"}})"),
                                           "Skills/Strike", error);
    ASSERT_TRUE(asset) << error;
    // The name comes from the kind, not from the path "Skills/Strike" given to Read.
    EXPECT_EQ(asset->name(), "ChainSkill");
    // The clone must carry the fields of the base Skill, icon and text, as well as those
    // registered for the kind, chain and cdKind. It starts ready and inactive, as no owner has
    // loaded it.
    const auto clone = SkillRegistry::Clone(*asset);
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, asset);
    auto& typed = dynamic_cast<ChainSkill&>(*clone);
    EXPECT_EQ(typed.chain, (std::vector<std::string>{"A", "time:0.5"}));
    EXPECT_EQ(typed.cdKind, "manual");
    ASSERT_EQ(clone->icon.size(), 1u);
    EXPECT_EQ(clone->icon[0].iconKey, "skill_01");
    ASSERT_EQ(clone->text.size(), 1u);
    EXPECT_EQ(clone->text[0].textKey, "1001");
    EXPECT_EQ(clone->station(), SkillStation::Ready);
    EXPECT_FALSE(clone->isActive());
}

TEST_F(SkillRegistryTest, RefusesUnknownKindsFieldsAndValues) {
    std::string error;
    EXPECT_FALSE(SkillRegistry::Read(engine::Json::parse(R"({"class": "Nope"})"), "x", error));
    // The error has to name the offending entry, so that a bad asset can be found from the
    // message.
    EXPECT_NE(error.find("Nope"), std::string::npos);
    EXPECT_FALSE(SkillRegistry::Read(engine::Json::parse(R"({"class": "ChainSkill", "fields": {"typo": 1}})"), "x", error));
    EXPECT_NE(error.find("typo"), std::string::npos);
    // cdKind is a string, so a number is refused and not converted. The next line refuses an
    // unknown key beside "class" and "fields".
    EXPECT_FALSE(SkillRegistry::Read(engine::Json::parse(R"({"class": "ChainSkill", "fields": {"cdKind": 3}})"), "x", error));
    EXPECT_FALSE(SkillRegistry::Read(engine::Json::parse(R"({"class": "ChainSkill", "extra": 1})"), "x", error));
    // SetUp has already registered this name. A second kind under it throws and does not replace
    // the first.
    EXPECT_THROW(SkillRegistry::Register<Testing::PassiveSkill>("ChainSkill"), std::invalid_argument);
}

TEST_F(SkillRegistryTest, IconsAndTextsByType) {
    ChainSkill skill;
    skill.text = {{"name", "1001"}};
    skill.icon = {{"hud", "skill_01"}};
    bool called = false;
    // The skill has a "hud" icon but none of type "menu", so the callback is not called, not even
    // with a null sprite.
    skill.GetIcon("menu", [&](std::shared_ptr<engine::Sprite>) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(skill.GetText("name"), Language::GetContent("1001"));
    EXPECT_EQ(skill.GetText("missing"), Language::GetContent(""));
}

}  // namespace
}  // namespace Module
