// The shipped layouts the talent, tip and weapon upgrade lessons point into: their hint panels
// (one child per step, each showing a language key's text), the talent behind the fourth branch's
// first item, the study and upgrade buttons, and the upgrade screen's handgun tab.
#include <gtest/gtest.h>

#include <string>

#include "ScreenLessonWorld.h"
#include "framework/assets/Language.h"
#include "framework/ui/Label.h"
#include "game/progression/GiftTeaching.h"
#include "game/progression/TipTeaching.h"
#include "game/progression/WeaponUpgradeTeaching.h"
#include "game/screens/GiftUI.h"
#include "game/screens/WeaponUpgradeUI.h"

namespace Game::Testing {
namespace {

// Registers the three lessons, boots the game with only those open, and inspects the loaded
// layouts without playing any lesson through. Registration must come before BootWith, which starts
// the world with an empty list of its own. The hint panels are read straight after boot, while the
// talent and upgrade windows are opened inside a running first level.
class ScreenLessonLayoutTest : public ScreenLessonWorld {
protected:
    void SetUp() override {
        ScreenLessonWorld::SetUp();
        GiftTeaching::Register();
        TipTeaching::Register();
        WeaponUpgradeTeaching::Register();
        BootWith({TeachingName::GiftTeaching, TeachingName::TipTeaching, TeachingName::WeaponUpgrade});
    }
    // A failed assertion here leaves only this helper and not the calling test, so callers still
    // check the view for null before using it.
    void OpenWindow(const std::string& win) {
        Module::UIController::Instance().Open(win, Module::UITweenType::None);
        ASSERT_TRUE(Idle());
    }
};

TEST_F(ScreenLessonLayoutTest, EachHintPanelHasAChildPerStepShowingALanguageKeysText) {
    struct Case {
        TeachingName name;
        int32_t children;
    };
    for (const Case c : {Case{TeachingName::GiftTeaching, 5}, Case{TeachingName::WeaponUpgrade, 3}, Case{TeachingName::TipTeaching, 2}}) {
        // The panel is not there at once after boot, so frames run until the lesson has it.
        ASSERT_TRUE(RunUntil([&c] { return Lesson(c.name).labelPre() != nullptr; })) << ToString(c.name);
        const engine::Transform* panel = Lesson(c.name).labelPre();
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << ToString(c.name);
        ASSERT_EQ(panel->childCount(), c.children) << ToString(c.name);
        for (int32_t i = 0; i < c.children; ++i) {
            const engine::SceneObject* hint = panel->GetChild(i)->gameObject();
            EXPECT_FALSE(hint->activeSelf()) << ToString(c.name) << " " << i;
            // The argument true includes inactive objects; the hints are hidden, so their labels
            // could be missed without it.
            const auto labels = hint->GetComponentsInChildren<Module::Label>(true);
            // Must stop the test on a mismatch, because front() on an empty list is undefined.
            ASSERT_EQ(labels.size(), 1u) << ToString(c.name) << " " << i;
            const std::string& key = labels.front()->Key;
            // rfind with position 0 tests only the beginning of the text: it returns 0 when the
            // text starts with the missing-text marker and npos otherwise, so an unknown key
            // fails.
            EXPECT_NE(Module::Language::GetContent(key).rfind("文本缺失", 0), 0u) << ToString(c.name) << " " << i << " key " << key;
        }
    }
}

// Beyond the branch, tab and message-box counts: what the lessons press and teach.
TEST_F(ScreenLessonLayoutTest, TheFourthBranchHasATalentAndTheUpgradeScreenAHandgunTab) {
    ASSERT_TRUE(RunFirstLevel());
    OpenWindow(GiftUI::WindowName);
    const auto* gifts = View<GiftUI>(GiftUI::WindowName);
    ASSERT_NE(gifts, nullptr);
    // Branch is an index, so the size must be strictly greater than it before the element is read.
    ASSERT_GT(gifts->giftUIConfigs.size(), GiftTeaching::Branch);
    const GiftUI::GiftUIConfig& fourth = gifts->giftUIConfigs[GiftTeaching::Branch];
    EXPECT_NE(fourth.toggle.Get(), nullptr);
    ASSERT_FALSE(fourth.items.empty());
    EXPECT_NE(fourth.items.front().Get(), nullptr);
    EXPECT_NE(fourth.items.front()->gift, nullptr) << "a talent behind the first item";
    EXPECT_NE(gifts->studyBtn.Get(), nullptr);

    OpenWindow(WeaponUpgradeUI::WindowName);
    const auto* upgrade = View<WeaponUpgradeUI>(WeaponUpgradeUI::WindowName);
    ASSERT_NE(upgrade, nullptr);
    ASSERT_GE(upgrade->toggleConfigs.size(), 2u);
    bool handgunTab = false;
    // A tab counts only if it is for handguns and also has its toggle bound; a configured tab with
    // no toggle could not be pressed.
    for (const auto& tab : upgrade->toggleConfigs) handgunTab = handgunTab || (tab.weaponType == Module::WeaponType::HandGun && tab.toggle);
    EXPECT_TRUE(handgunTab);
    EXPECT_NE(upgrade->upgradeBtn.Get(), nullptr);
}

}  // namespace
}  // namespace Game::Testing
