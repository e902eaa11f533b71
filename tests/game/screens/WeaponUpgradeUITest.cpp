// The weapon upgrade screen over the real content: the bar geometry of growing and shrinking
// attributes, the tab selection on open and on return, the upgrade's spend decision (a next
// part, enough money), the top level hiding the price, and the flash queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/Language.h"
#include "framework/core/StringFormat.h"
#include "game/commerce/MoneyInfo.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/screens/UpgradeSlider.h"
#include "game/screens/WeaponUpgradeUI.h"

namespace Game {
namespace {

// Checks the weapon upgrade screen at two levels: the bar arithmetic as plain function calls, and
// the whole window over real content. The window tests share an order: InLevel enters a mission
// and makes the rig, Own hangs weapons on it, and Open shows the window, which picks its tab from
// the weapons owned by then. UpgradeWeapon changes the catalogue entity, so a test calls Follow to
// carry the new level to the weapon component and SelectWeapon to redraw the screen before it
// reads labels or bars.
constexpr int32_t Pistol = 23002, Shotgun = 23003;

// The arguments are width, base, maximum, current and gain. The maximum 1 lies below the base 2,
// so the bar shows what is left to lose: 100 * (1.5 - 1) / (2 - 1) = 50. The gain covers 100 *
// 0.25 / 1 = 25 plus a fixed 24, which makes 49, and starts at -25 - 12 = -37 so that it lies over
// the end of the current bar.
TEST(UpgradeSliderBarTest, ShrinkingAttributesEmptyTheBarAndOverlayTheGainAtItsEnd) {
    const auto g = UpgradeSlider::Bar(100, 2.0f, 1.0f, 1.5f, -0.25f);
    ASSERT_TRUE(g.has_value());
    EXPECT_FLOAT_EQ(g->currentWidth, 50);
    EXPECT_FLOAT_EQ(g->nextWidth, 49);
    EXPECT_FLOAT_EQ(g->nextX, -37);
    const std::string upText = "<size=35><color=#FFD179>({0})</color></size>";
    EXPECT_EQ(UpgradeSlider::CurrentText(1.5f, -0.25f, upText), "1.5<size=35><color=#FFD179>(-0.25)</color></size>");
}

// When the maximum is above the base, widths are shares of the maximum and the base plays no part:
// 100 * 22 / 32 = 68.75 for the current value and 100 * 4 / 32 + 24 = 36.5 for the gain. The
// offset is then just -12, because the gain continues the bar instead of covering its end.
TEST(UpgradeSliderBarTest, GrowingAttributesFillTowardsTheMaximumAndAPositiveGainHasAPlus) {
    const auto g = UpgradeSlider::Bar(100, 20, 32, 22, 4);
    ASSERT_TRUE(g.has_value());
    EXPECT_FLOAT_EQ(g->currentWidth, 100.0f * 22 / 32);
    EXPECT_FLOAT_EQ(g->nextWidth, 100.0f * 4 / 32 + 24);
    EXPECT_FLOAT_EQ(g->nextX, -12);
    EXPECT_EQ(UpgradeSlider::CurrentText(22, 4, "({0})"), "22(+4)");
    // A gain of zero drops the bracketed part altogether; it is not written as (+0).
    EXPECT_EQ(UpgradeSlider::CurrentText(32, 0, "({0})"), "32");
    EXPECT_FALSE(UpgradeSlider::Bar(100, 0, 0, 0, 0).has_value()) << "no range: empty bars, no division by zero";
}

class WeaponUpgradeUITest : public Testing::MenuWorld {
protected:
    // Must run before Own, which parents its weapons to rig and adds them to its list. An ASSERT
    // that fails in here leaves only this helper, not the test that called it.
    void InLevel() {
        ToMenu();
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
        rig = engine::World::Current()->CreateObject("UpgradeRig")->AddComponent<GameWeaponManager>();
        // The rig and the weapons are switched off because the tests need only the data they hold.
        rig->SetEnabled(false);
    }
    // An owned weapon of the catalogue row id at its catalogue level, showing three attributes.
    Weapon* Own(int32_t id, Module::WeaponType type) {
        auto* w = engine::World::Current()->CreateObject("W" + std::to_string(id), rig->transform())->AddComponent<Weapon>();
        w->SetEnabled(false);
        w->weaponID = id;
        w->weaponType = type;
        WeaponEntity* entity = WeaponManager::GetEntity(id);
        w->entity = entity;
        w->weaponName = entity->weaponData->name;
        w->baseAttribute = ToAttribute(*entity->weaponData);
        // The level is copied before RefeshAtt, so the attributes are worked out for the level the
        // catalogue entity has now.
        w->level = entity->level;
        w->RefeshAtt();
        for (const char* name : {"gunAtt", "bulletBag", "accurate"}) {
            // The reference is used up within one pass of the loop; the next emplace_back may move
            // the elements and leave it dangling.
            WeaponUpFiled& filed = w->weaponUpFileds.emplace_back();
            filed.filed = name;
            // Called once the name is in place, since the name is what tells the entry which
            // attribute it shows.
            filed.ChangFiled();
        }
        rig->ownWeapon.emplace_back(w);
        return w;
    }
    // Own the weapons first: a tab whose weapon is added later stays unselectable until the screen
    // is refreshed. Callers check the returned view for null.
    WeaponUpgradeUI* Open() {
        Module::UIController::Instance().Open(WeaponUpgradeUI::WindowName, Module::UITweenType::None);
        Idle();
        return View<WeaponUpgradeUI>(WeaponUpgradeUI::WindowName);
    }
    static int32_t Cash() { return MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count(); }
    // The weapon follows its catalogue level, as the player's weapons do.
    static void Follow(Weapon* w) {
        w->level = WeaponManager::GetEntity(w->weaponID)->level;
        w->RefeshAtt();
    }

    GameWeaponManager* rig = nullptr;
};

TEST_F(WeaponUpgradeUITest, OpeningSelectsTheFirstTabWithAnOwnedWeaponAndShowsItsBarsAndPrice) {
    InLevel();
    Own(Shotgun, Module::WeaponType::ShotGun);
    std::vector<std::string> errors;
    // The sink refers to the local errors list, so it is removed straight after opening, before an
    // ASSERT can leave the test and destroy the list.
    const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
    });
    WeaponUpgradeUI* view = Open();
    engine::Log::RemoveSink(sink);
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->toggleConfigs.size(), 2u);
    EXPECT_FALSE(view->toggleConfigs[0].toggle.Get()->IsInteractable()) << "no pistol owned";
    EXPECT_TRUE(view->toggleConfigs[1].toggle.Get()->IsInteractable());
    EXPECT_EQ(view->currentIndex, 1);
    EXPECT_EQ(view->weaponName.Get()->text, Module::Language::GetContent("5102"));
    EXPECT_EQ(view->weaponLevel.Get()->text, Module::StringFormat::Format(Module::Language::GetContent("210"), 0));
    EXPECT_EQ(view->upgradeCost.Get()->text, "500");
    EXPECT_TRUE(view->partGroup.Get()->activeSelf());
    // Own lists three attributes, so bars 0 to 2 are shown and the remaining ones are hidden.
    for (size_t k = 0; k < view->upgradeSliders.size(); ++k)
        EXPECT_EQ(view->upgradeSliders[k].Get()->gameObject()->activeSelf(), k < 3) << "bar " << k;
    const UpgradeSlider* gun = view->upgradeSliders[0].Get();
    EXPECT_EQ(gun->maxLabel.Get()->text, "18");
    // Level 0 has 12 of at most 18 and the next part adds 2. The gain goes through the slider's
    // own upText, so the test does not depend on its markup.
    EXPECT_EQ(gun->currentLabel.Get()->text, "12" + Module::StringFormat::Format(gun->upText, "+2"));
    // accurate shrinks: base 20, maximum 17, current 20, gain -1.
    const UpgradeSlider* accurate = view->upgradeSliders[2].Get();
    // Nothing has been lost yet, so the bar is full: 100 * (20 - 17) / (20 - 17) = 100. The gain
    // of -1 is a third of that range, 33.3, plus the fixed 24.
    EXPECT_FLOAT_EQ(accurate->currentSlider.Get()->rectTransform()->sizeDelta().x, 100);
    EXPECT_FLOAT_EQ(accurate->nextSlider.Get()->rectTransform()->sizeDelta().x, 100.0f / 3 + 24);
}

TEST_F(WeaponUpgradeUITest, UpgradingSpendsThePriceRaisesTheLevelAndTheTopLevelHidesThePrice) {
    InLevel();
    Weapon* shotgun = Own(Shotgun, Module::WeaponType::ShotGun);
    WeaponUpgradeUI* view = Open();
    ASSERT_NE(view, nullptr);
    MoneyInfo::OwnMoney(MoneyType::Cash, 5000);
    // Read after the grant, so the later checks measure only what the upgrades spend.
    const int32_t before = Cash();
    view->UpgradeWeapon();
    EXPECT_EQ(Cash(), before - 500);
    EXPECT_EQ(WeaponManager::GetEntity(Shotgun)->level, 1);
    Follow(shotgun);
    // Selecting the current tab again redraws it; the price label then shows the cost of the
    // second step.
    view->SelectWeapon(view->currentIndex);
    EXPECT_EQ(view->upgradeCost.Get()->text, "1000");
    view->UpgradeWeapon();
    Follow(shotgun);
    view->SelectWeapon(view->currentIndex);
    // The two steps cost 500 and 1000, together 1500.
    EXPECT_EQ(Cash(), before - 1500);
    EXPECT_FALSE(view->partGroup.Get()->activeSelf()) << "top level";
    EXPECT_FALSE(view->nextPart.has_value());
    const UpgradeSlider* gun = view->upgradeSliders[0].Get();
    EXPECT_EQ(gun->currentLabel.Get()->text, "18") << "the maximum, no gain";
    EXPECT_FALSE(gun->upImage.Get()->gameObject()->activeSelf());
    // At the top level there is no next part, so a further call must leave the money alone
    // although plenty remains.
    view->UpgradeWeapon();
    EXPECT_EQ(Cash(), before - 1500);
}

TEST_F(WeaponUpgradeUITest, WithoutEnoughMoneyNothingIsRaised) {
    InLevel();
    Own(Pistol, Module::WeaponType::HandGun);
    WeaponUpgradeUI* view = Open();
    ASSERT_NE(view, nullptr);
    MoneyInfo* cash = MoneyInfo::GetMoneyEntity(MoneyType::Cash);
    // Spends exactly the current count, so the test works with whatever balance the game starts
    // with.
    cash->SpendMoney(cash->count());
    view->UpgradeWeapon();
    EXPECT_EQ(WeaponManager::GetEntity(Pistol)->level, 0);
    EXPECT_EQ(view->weaponLevel.Get()->text, Module::StringFormat::Format(Module::Language::GetContent("210"), 0));
}

TEST_F(WeaponUpgradeUITest, ReturningFromAWindowAboveKeepsTheTabAndAReopenSelectsTheFirstPressable) {
    InLevel();
    Own(Shotgun, Module::WeaponType::ShotGun);
    WeaponUpgradeUI* view = Open();
    ASSERT_NE(view, nullptr);
    // Added after the window opened, so tab 0 was empty when the first selection was made.
    Own(Pistol, Module::WeaponType::HandGun);
    // The direction is set by hand to play both cases on one window: Backward keeps the current
    // index, Forward searches again from the first tab.
    view->model->direction = Module::UIOpenDirection::Backward;
    view->Refresh({});
    EXPECT_EQ(view->currentIndex, 1) << "kept";
    view->model->direction = Module::UIOpenDirection::Forward;
    view->Refresh({});
    EXPECT_EQ(view->currentIndex, 0) << "the pistol's tab, searched again because it was empty";
    // The index and the toggle are separate state, so both are checked.
    EXPECT_TRUE(view->toggleConfigs[0].toggle.Get()->isOn());
}

TEST_F(WeaponUpgradeUITest, ThreeQuickUpgradesFlashThreeTimesInARow) {
    InLevel();
    Weapon* pistol = Own(Pistol, Module::WeaponType::HandGun);
    WeaponUpgradeUI* view = Open();
    ASSERT_NE(view, nullptr);
    MoneyInfo::OwnMoney(MoneyType::Cash, 5000);
    // Both currencies are filled so that a price cannot stop any of the three upgrades.
    MoneyInfo::OwnMoney(MoneyType::Gemstone, 500);
    for (int i = 0; i < 3; ++i) {
        view->UpgradeWeapon();
        Follow(pistol);
        view->SelectWeapon(view->currentIndex);
    }
    EXPECT_EQ(WeaponManager::GetEntity(Pistol)->level, 3);
    engine::SceneObject* effect = view->flash.upEffect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->activeSelf());
    // No test code runs frames between the upgrades, so the first flash is still playing and the
    // other two wait in the queue.
    EXPECT_EQ(view->flash.effectCount, 2);
    // Each flash ends by starting the next queued one in the same frame, the effect staying shown.
    int32_t flashes = 1;
    int32_t queued = view->flash.effectCount;
    ASSERT_TRUE(RunUntil([&] {
        // The count starts at 1 for the flash already playing, and each drop of the queue means
        // another one began: 2 to 1 and 1 to 0 bring it to 3.
        if (view->flash.effectCount < queued) ++flashes;
        queued = view->flash.effectCount;
        // While flashes are still queued the effect must not blink off between them; it may hide
        // only after the last one.
        if (queued > 0) {
            EXPECT_TRUE(effect->activeSelf());
        }
        return !effect->activeSelf();
    }));
    EXPECT_EQ(flashes, 3);
    EXPECT_EQ(view->flash.effectCount, 0);
}

}  // namespace
}  // namespace Game
