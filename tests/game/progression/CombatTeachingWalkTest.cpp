// The five combat lessons walked through on the real HUD of the first level, driven by taps at
// the widgets' centres: the hint shown and hidden, the pause key and the back key, the start and
// completion events, the completion row, the "CompleteTeach" report and what completion opens.
#include <gtest/gtest.h>


#include "CombatTeachingWorld.h"
#include "framework/assets/AssetLoad.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/level/OpenBagMatch.h"
#include "game/level/PropsCreator.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/AssExcuteBtnNode.h"
#include "game/player/WeaponManager.h"
#include "game/player/Player.h"
#include "game/progression/AssTeaching.h"
#include "game/progression/MeleeAttackTeaching.h"
#include "game/progression/WeakTeaching.h"
#include "game/progression/WeaponChangeTeaching.h"
#include "game/progression/WeaponFireTeaching.h"
#include "game/screens/GameUI.h"
#include "game/screens/GameUIPlayerState.h"
#include "game/screens/TopBtnsGroup.h"

namespace Game::Testing {
namespace {

using Name = TeachingName;

// Each test has the same shape: InLevel first, then whatever sets the lesson off, then the taps,
// then ExpectCompleted. The list `heard` ties them together: InLevel empties it, the lesson's
// start and completion add to it, and the end check compares the whole list.
class CombatTeachingWalkTest : public CombatTeachingWorld {
protected:
    // Boots with the kind registered, enters the first level and watches the reports.
    void InLevel(void (*registerKind)()) {
        // One lesson kind is registered per test. That lets ExpectCompleted compare complete lists
        // of events, saved rows and reports without filtering out other lessons.
        Start({registerKind});
        ASSERT_TRUE(RunFirstLevel());
        // The watch starts after the level is running because it clears the recorded native calls.
        // `heard` is emptied for the same reason, so nothing from the boot counts towards the
        // lesson.
        WatchCompleteTeach();
        heard.clear();
    }
    // The lesson's common end: its events in order, its row, its report, the locks gone.
    void ExpectCompleted(Name name) {
        // The member's name is the key for everything below. For Name::WeaponFire the checks
        // expect "start WeaponFire", "complete WeaponFire", the row "WeaponFire|1" and the report
        // "21:WeaponFire".
        const std::string member = ToString(name);
        // Comparing the whole list also fails on a repeated start, a second completion or a wrong
        // order.
        EXPECT_EQ(heard, (std::vector<std::string>{"start " + member, "complete " + member}));
        EXPECT_TRUE(TeachingManager::CompleteTeaching(name));
        EXPECT_EQ(SavedRows(), std::vector<std::string>{member + "|1"});
        EXPECT_EQ(CompleteTeachReports(), std::vector<std::string>{"21:" + member});
        // The lesson's own key is asked for rather than AnyPause, since completing a lesson may
        // open a window that holds the level under another key, as the weapon selector does.
        EXPECT_FALSE(Held(member));
        EXPECT_TRUE(TeachingManager::backKeyHolders().empty()) << "the lesson let the back key go";
        EXPECT_FALSE(Mask()->gameObject()->activeSelf());
        EXPECT_FALSE(PanelShown(name));
    }
};

// The lesson has two steps under one mask: hint 0 with the aim button lifted, then hint 1 with the
// attack button lifted. Each tap has to drop its own button before the next state is checked.
TEST_F(CombatTeachingWalkTest, FireAimsThenFiresWithoutPausingAndOpensTheStoreAndTaskButtons) {
    InLevel(&WeaponFireTeaching::Register);
    WeaponManager::AddWeapon(23003);
    // A few frames pass so that a wrongly started lesson would have time to show itself before the
    // negative check.
    Frames(3);
    EXPECT_FALSE(TeachingManager::TeachingIsStart(Name::WeaponFire)) << "another weapon starts nothing";
    WeaponManager::AddWeapon(WeaponFireTeaching::PistolId);
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::WeaponFire, 0); }));
    GameUI* hud = Hud();
    EXPECT_EQ(heard, std::vector<std::string>{"start WeaponFire"});
    EXPECT_FALSE(AnyPause()) << "the fire lesson never pauses";
    EXPECT_FALSE(BackKey());
    EXPECT_TRUE(Mask()->gameObject()->activeSelf());
    EXPECT_TRUE(Lifted(hud->aimBtn.Get()));
    EXPECT_TRUE(Shown(hud->topBtnsGroup->storeBtn));
    EXPECT_TRUE(Shown(hud->topBtnsGroup->taskBtn));

    TapAtScreen({960, 540});  // outside the aim button: nothing
    EXPECT_TRUE(HintShown(Name::WeaponFire, 0));
    // The hint can be up before the player is able to aim. The isAim check below needs that
    // ability, so the tap waits until NotChangeAim clears.
    ASSERT_TRUE(RunUntil([] { return !Player::player()->NotChangeAim(); })) << "the pistol is out";
    TapOn(hud->aimBtn.Get());
    EXPECT_TRUE(RunUntil([] { return Player::player()->isAim; }, 30)) << "the aim button's own function ran";
    EXPECT_FALSE(Lifted(hud->aimBtn.Get()));
    EXPECT_FALSE(HintShown(Name::WeaponFire, 0));
    EXPECT_TRUE(HintShown(Name::WeaponFire, 1));
    EXPECT_TRUE(Mask()->gameObject()->activeSelf()) << "the mask stays open for the second step";
    EXPECT_TRUE(Lifted(hud->attackBtn.Get()));

    // TapOn runs a single frame after the tap, so dropping the lift, hiding the hint and
    // everything in ExpectCompleted must be finished within that frame.
    TapOn(hud->attackBtn.Get());
    EXPECT_FALSE(Lifted(hud->attackBtn.Get()));
    EXPECT_FALSE(HintShown(Name::WeaponFire, 1));
    ExpectCompleted(Name::WeaponFire);
    EXPECT_TRUE(BackKey());
    EXPECT_TRUE(Shown(hud->topBtnsGroup->storeBtn));
    EXPECT_TRUE(Shown(hud->topBtnsGroup->taskBtn));
}

// Two holds on the level follow each other here. The lesson's key "WeaponChange" must be gone
// after the tap, while the selector opened by the same tap holds the level under
// GameUI::WindowName.
TEST_F(CombatTeachingWalkTest, WeaponSwitchLiftsTheWeaponButtonAndItsTapOpensTheSelector) {
    InLevel(&WeaponChangeTeaching::Register);
    for (int32_t id : {23002, 23003, 23005}) WeaponManager::AddWeapon(id);
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::WeaponChange, 0); }));
    GameUI* hud = Hud();
    EXPECT_TRUE(Held("WeaponChange"));
    EXPECT_FALSE(BackKey());
    EXPECT_TRUE(Lifted(hud->weaponBtn.Get()));
    TapOn(hud->weaponBtn.Get());
    EXPECT_FALSE(Lifted(hud->weaponBtn.Get()));
    ExpectCompleted(Name::WeaponChange);
    EXPECT_TRUE(BackKey());
    EXPECT_TRUE(Held(GameUI::WindowName)) << "the selector opened and holds the level";
}

TEST_F(CombatTeachingWalkTest, StrengthLiftsTheBarWhenThePlayerIsWeakAndATapAnywhereEndsIt) {
    InLevel(&WeakTeaching::Register);
    Player* hero = Player::player();
    // Takes one more than whatever is left, so the bar is drained at any starting value: with 100
    // left the change is -101. The Weak station asserted next is what the lesson waits for.
    hero->ChangeStrength(-hero->strength - 1);
    ASSERT_TRUE(hero->ContainStation(PlayerStation::Weak));
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::StrengthTeaching, 0); }));
    GameUI* hud = Hud();
    // The lesson lifts the slider's parent, not the slider itself, so the canvas has to be looked
    // for on the parent.
    engine::Transform* bar = hud->playerStateUI->strengthSlider->transform()->parent();
    EXPECT_TRUE(Held("StrengthTeaching"));
    EXPECT_FALSE(BackKey());
    EXPECT_TRUE(Lifted(bar));
    TapAtScreen({20, 20});  // far from the bar
    EXPECT_FALSE(Lifted(bar));
    ExpectCompleted(Name::StrengthTeaching);
    EXPECT_TRUE(BackKey());
}

// No spawner with the faced id is set up here, so the lesson has nothing to turn to and must go
// straight to its hint. The companion test below covers the turn.
TEST_F(CombatTeachingWalkTest, MeleeWithoutASpawnerZeroSkipsTheTurnArmsAndStabsOnce) {
    InLevel(&MeleeAttackTeaching::Register);
    GameUI* hud = Hud();
    // Taken before any event is sent, so the later comparison covers the whole lesson start.
    const engine::Quaternion heading = Player::player()->gameObject()->transform()->rotation();
    // TeachEvent carries an argument, and a different one must leave this lesson alone. Only then
    // is the real StartArg sent.
    Module::EventCenter::Dispatch(EventKey::TeachEvent, std::string("5001"));
    Frames(2);
    EXPECT_FALSE(TeachingManager::TeachingIsStart(Name::MeleeAttack));
    Module::EventCenter::Dispatch(EventKey::TeachEvent, std::string(MeleeAttackTeaching::StartArg));
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::MeleeAttack, 0); }));
    EXPECT_TRUE(Held("MeleeAttack"));
    EXPECT_FALSE(BackKey());
    EXPECT_TRUE(Shown(hud->meleeBtn)) << "the melee button shows from the lesson's start";
    EXPECT_TRUE(Lifted(hud->meleeBtn.Get()));
    EXPECT_LT(engine::Quaternion::Angle(Player::player()->gameObject()->transform()->rotation(), heading), 0.01f) << "no turn";
    TapOn(hud->meleeBtn.Get());
    ExpectCompleted(Name::MeleeAttack);
    EXPECT_TRUE(BackKey());
    EXPECT_TRUE(Shown(hud->meleeBtn));
}

TEST_F(CombatTeachingWalkTest, MeleeTurnsThePlayerLevelTowardsThePropOfSpawnerZeroWhileTheLevelIsPaused) {
    InLevel(&MeleeAttackTeaching::Register);
    Player* hero = Player::player();
    engine::Transform* body = hero->gameObject()->transform();
    const engine::Vector3 at = body->position();
    engine::SceneObject* spawner = world->CreateObject("Spawner0");
    auto* creator = spawner->AddComponent<PropsCreator>();
    creator->id = MeleeAttackTeaching::FacedSpawnerId;
    engine::SceneObject* target = world->CreateObject("Faced");
    // The prop stands 6 along x and 4 up, so the level direction to it is (1, 0, 0). Looking
    // straight at it would tilt the body by about 34 degrees (atan 4/6) and fail the 1 degree
    // tolerance below.
    target->transform()->SetPosition(at + engine::Vector3{6, 4, 0});
    creator->props = engine::Ref<PropsBase>(target->AddComponent<OnlyInteractive>());
    // The camera root is pitched by 20 degrees first. Without that, the later check that it
    // returns to the identity rotation could pass with no work done.
    hero->cameraRoot->SetLocalEulerAngles({20, 0, 0});
    // Guards the test itself: a player already facing along x would make the turn check
    // meaningless.
    ASSERT_GT(engine::Vector3::Angle(body->forward(), {1, 0, 0}), 10.0f);
    Module::EventCenter::Dispatch(EventKey::TeachEvent, std::string(MeleeAttackTeaching::StartArg));
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::MeleeAttack, 0); }));
    ASSERT_TRUE(Held("MeleeAttack"));
    Frames(12);  // 0.4 s of real time, the level paused throughout
    // The key is checked before and after the frames, so the turn must progress while the level is
    // held and cannot wait for the pause to end.
    EXPECT_TRUE(Held("MeleeAttack"));
    EXPECT_NEAR(engine::Vector3::Angle(body->forward(), {1, 0, 0}), 0.0f, 1.0f) << "faces the prop, level";
    EXPECT_NEAR(engine::Quaternion::Angle(hero->cameraRoot->localRotation(), engine::Quaternion::identity()), 0.0f, 0.5f);
    TapOn(Hud()->meleeBtn.Get());
    ExpectCompleted(Name::MeleeAttack);
}

TEST_F(CombatTeachingWalkTest, StealthKillTurnsToTheMonsterWaitsForTheTurnAndKillsOnTheTap) {
    InLevel(&AssTeaching::Register);
    MonsterCtrl* monsters = MonsterCtrl::Current();
    ASSERT_NE(monsters, nullptr);
    ASSERT_FALSE(monsters->exitMonster.empty());
    Monster* prey = nullptr;
    // There is no break, so the last living monster that is not a cat is taken. If none qualifies,
    // `prey` stays null and the assertion below ends the test.
    for (const auto& ref : monsters->exitMonster)
        if (ref && ref->isAlive() && !AssExcuteBtn::IsCat(ref.Get())) prey = ref.Get();
    ASSERT_NE(prey, nullptr);
    // The HUD's prompt for that monster, as its node shows it when the player comes within reach.
    AssExcuteBtn* shown = nullptr;
    // The loaded button arrives through the callback, possibly some frames later, so the test
    // waits for `shown` before using it.
    Module::AssetLoad::LoadGameObject<AssExcuteBtn>(AssExcuteBtnNode::AssetPath, Hud()->transform(), [&shown](AssExcuteBtn* b) { shown = b; });
    ASSERT_TRUE(RunUntil([&shown] { return shown != nullptr; }));
    shown->Take(prey);
    // Swaps the point for the tappable button by hand, because the test does not walk the player
    // into reach.
    shown->point->SetActive(false);
    shown->btnBase->gameObject()->SetActive(true);
    engine::RectTransform::Of(shown->gameObject())->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {160, 160});
    engine::Transform* body = Player::player()->gameObject()->transform();
    // The second argument tells the two prompts apart: false is an execution, true a stealth kill.
    // The same monster and button are sent both times, so the flag alone decides whether the
    // lesson starts.
    Module::EventCenter::Dispatch(EventKey::AddAssExMonster, prey, false, shown);
    Frames(2);
    EXPECT_FALSE(TeachingManager::TeachingIsStart(Name::AssTeaching)) << "an execution button starts nothing";
    Module::EventCenter::Dispatch(EventKey::AddAssExMonster, prey, true, shown);
    // No frame runs between the dispatch and this check, so the mask has to open inside the event
    // handler. It covers the screen while the turn is still under way.
    EXPECT_EQ(Mask()->gameObject()->activeSelf(), true) << "the mask opens at once";
    Frames(1);
    EXPECT_FALSE(HintShown(Name::AssTeaching, 0)) << "the button waits out the turn";
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::AssTeaching, 0); }));
    auto* lesson = dynamic_cast<AssTeaching*>(TeachingManager::Get(Name::AssTeaching));
    AssExcuteBtn* button = lesson->assBtn.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(lesson->teachState, Teaching::TeachState::Teaching);
    // The step index is already 1 while hint 0 is showing: the turn comes before the first hint,
    // so step index and hint number differ by one.
    EXPECT_EQ(lesson->teachingIndex, 1);
    EXPECT_TRUE(Held("AssTeaching"));
    EXPECT_FALSE(BackKey());
    EXPECT_TRUE(Lifted(button));
    // The height difference is removed from the expected direction. A monster standing higher or
    // lower must not tilt the player.
    const engine::Vector3 to = prey->transform()->position() - body->position();
    EXPECT_NEAR(engine::Vector3::Angle(body->forward(), {to.x, 0, to.z}), 0.0f, 1.0f) << "faces the monster";
    EXPECT_NEAR(body->forward().y, 0.0f, 1e-4f) << "about the vertical axis only";
    // The lift sits on the whole prompt, but the tap goes to the button inside it.
    TapOn(button->btnBase.Get());
    EXPECT_FALSE(Lifted(button));
    ExpectCompleted(Name::AssTeaching);
    // A finished lesson must let go of the prompt it borrowed.
    EXPECT_EQ(lesson->assBtn.Get(), nullptr);
    // The kill takes longer than the lesson's completion, so it is waited for separately.
    EXPECT_TRUE(RunUntil([prey] { return !prey->isAlive(); })) << "the stealth kill ran";
}

}  // namespace
}  // namespace Game::Testing
