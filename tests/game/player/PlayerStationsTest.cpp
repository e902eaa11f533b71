// The player's state flags: the reject and base rules with their cascades and notifications,
// Death, combined values, the masks, the running switch, the field of view, the stealth view and
// the refusal of cyclic rule sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerWorld.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

using S = PlayerStation;

// Every test starts with a player whose flag notices are written to a log, "+" for an added flag
// and "-" for a removed one. Comparing the whole log checks which flags changed, in which order,
// and that nothing else was notified. The player has to exist before the subscriptions are made.
class PlayerStationsTest : public Testing::PlayerWorld {
public:
    void SetUp() override {
        PlayerWorld::SetUp();
        MakePlayer();
        adds = player->onAddStation.Subscribe([this](S s) { log.push_back("+" + Module::EnumToString(s)); });
        removes = player->onRemoveStation.Subscribe([this](S s) { log.push_back("-" + Module::EnumToString(s)); });
    }
    // Declared before the subscriptions and so destroyed after them, because their handlers write
    // into it.
    std::vector<std::string> log;
    Module::Subscription adds, removes;
};

TEST_F(PlayerStationsTest, AFlagAddedTwiceIsRefusedTheSecondTimeWithoutNotice) {
    EXPECT_TRUE(player->AddStation(S::Aim));
    EXPECT_TRUE(player->isAim);
    EXPECT_FALSE(player->AddStation(S::Aim));
    EXPECT_EQ(log, (std::vector<std::string>{"+Aim"}));
    // The field of view is moved by a tween, so it is read only after 0.3 seconds, when the tween
    // has ended.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(eye->fieldOfView, Player::AimFov);
}

TEST_F(PlayerStationsTest, DeathRefusesEveryAddButRemovalsWork) {
    player->AddStation(S::Aim);
    player->IsRun(true);
    // Adding Death first removes the flags its reject rule names, and only then sets and notifies
    // Death itself.
    EXPECT_TRUE(player->AddStation(S::Death));
    // The shipped reject rule of Death took aim and running away first, each notified.
    EXPECT_EQ(log, (std::vector<std::string>{"+Aim", "+Running", "-Aim", "-Running", "+Death"}));
    EXPECT_FALSE(player->AddStation(S::Crouch));
    // The whole value is compared, so this also shows that the refused Crouch left no trace.
    EXPECT_EQ(player->station(), S::Death);
    EXPECT_TRUE(player->RemoveStation(S::Death));
    // The aim and the running that Death took away do not come back when it is removed.
    EXPECT_EQ(Bits(player->station()), 0);
}

TEST_F(PlayerStationsTest, ABaseRuleOfAnAbsentFlagStillRemovesWhatRestsOnIt) {
    auto own = std::make_shared<PlayerArgConfig>();
    // This single rule replaces the shipped ones: when Aim is removed, WaitingAttack goes with it.
    own->baseStationConfig = {{S::Aim, {S::WaitingAttack}}};
    player->playerArgConfig = own;
    player->AddStation(S::WaitingAttack);
    // Drops the notice of the flag just added, so that only the removal is compared.
    log.clear();
    // The answer is false because Aim was never set, yet its rule has still been applied and has
    // taken WaitingAttack away.
    EXPECT_FALSE(player->RemoveStation(S::Aim));
    EXPECT_EQ(log, (std::vector<std::string>{"-WaitingAttack"}));
}

TEST_F(PlayerStationsTest, ACombinedValueSetsBothBitsRunsNoSideEffectAndNotifiesOnce) {
    EXPECT_TRUE(player->AddStation(S::Aim | S::Crouch));
    // Aim is 1 and Crouch is 2, so both together give 3.
    EXPECT_EQ(Bits(player->station()), 3);
    // The side effects belong to single flags. A combined value equals none of them, so neither
    // isAim nor the view changes although the Aim bit is set.
    EXPECT_FALSE(player->isAim);
    EXPECT_FALSE(player->fovTween.IsActive());
    // The combined value has no name of its own, so the single notice shows its number.
    EXPECT_EQ(log, (std::vector<std::string>{"+3"}));
    EXPECT_TRUE(player->ContainStation(S::Aim | S::Crouch));
}

TEST_F(PlayerStationsTest, ContainStationOfNothingIsTrueAndOfTwoNeedsBoth) {
    // Asking for no bits is always fulfilled, even with no flag set.
    EXPECT_TRUE(player->ContainStation(0));
    player->AddStation(S::Aim);
    EXPECT_FALSE(player->ContainStation(S::Aim | S::Crouch));
    EXPECT_TRUE(player->ContainStation(S::Aim));
}

TEST_F(PlayerStationsTest, CrouchingTakesTheRunningAwayAndTellsTheWeapon) {
    player->IsRun(true);
    ASSERT_TRUE(player->ContainStation(S::Running));
    // Crouching adds the Crouch flag, whose reject rule removes Running. That removal also clears
    // isRun and tells the weapon, which therefore hears true and then false.
    player->StandOrSquat();
    EXPECT_TRUE(player->ContainStation(S::Crouch));
    EXPECT_FALSE(player->ContainStation(S::Running));
    EXPECT_FALSE(player->isRun);
    EXPECT_EQ(weapon->runs, (std::vector<bool>{true, false}));
    EXPECT_TRUE(player->NotRun());
}

TEST_F(PlayerStationsTest, RunningWhileAimingLeavesAimFirstAndTheViewFollowsTheState) {
    player->AddStation(S::Aim);
    player->IsRun(true);
    // The weapon is asked once to leave the aim, but the test weapon only counts the request. The
    // Aim flag therefore stays set, and the later steps depend on that.
    EXPECT_EQ(weapon->noAim, 1);
    Seconds(0.3f);
    // While both flags are set, running decides the field of view.
    EXPECT_FLOAT_EQ(eye->fieldOfView, Player::RunFov);
    player->IsRun(false);
    Seconds(0.3f);
    // When the running ends, the view goes back to what the remaining flags ask for, which is the
    // aim and not the resting view.
    EXPECT_FLOAT_EQ(eye->fieldOfView, Player::AimFov);  // still aiming
    player->RemoveStation(S::Aim);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(eye->fieldOfView, Player::RestFov);
}

TEST_F(PlayerStationsTest, ExhaustionAddsWeakAndAFullStaminaRemovesIt) {
    player->IsRun(true);
    // Takes all of the 100 strength at once. Reaching zero adds Weak, which removes Running by its
    // reject rule and forbids running again.
    player->ChangeStrength(-100);
    EXPECT_TRUE(player->ContainStation(S::Weak));
    EXPECT_FALSE(player->ContainStation(S::Running));
    EXPECT_FALSE(player->isRun);
    EXPECT_TRUE(player->NotRun());
    // Recovery runs every frame while not running, walking or weak.
    Seconds(100.0f / config->strengthRecover + 0.2f);
    // The wait is the time to recover 100 at the configured rate plus a small margin, and Weak
    // must be gone only now that the strength is full.
    EXPECT_FLOAT_EQ(player->strength, 100);
    EXPECT_FALSE(player->ContainStation(S::Weak));
}

TEST_F(PlayerStationsTest, TheStealthViewSwitchesTheFeaturesAndDestructionRestoresThem) {
    auto data = std::make_shared<engine::RendererData>("test");
    // The order matters for the checks below, which read the features by position: the normal view
    // first, then the two stealth features.
    data->rendererFeatures = {{"Normal", true}, {"StealthA", false}, {"StealthB", false}};
    // The hook hands the player these test features, so the real renderer settings are not
    // touched.
    Player::SetHooks({.renderData = [data] { return data; }});
    auto state = [&] {
        return std::vector<bool>{data->rendererFeatures[0].isActive, data->rendererFeatures[1].isActive, data->rendererFeatures[2].isActive};
    };
    player->AddStation(S::Stealth);
    // The second stealth feature is on while the view changes and off once it has settled.
    // Entering runs through three pictures: first without the normal view, then with it, and at
    // last with it off again.
    EXPECT_EQ(state(), (std::vector<bool>{false, true, true}));
    Seconds(0.25f);
    EXPECT_EQ(state(), (std::vector<bool>{true, true, false}));
    Seconds(0.4f);
    EXPECT_EQ(state(), (std::vector<bool>{false, true, true}));
    // Leaving also takes time, so the resting state is checked only after 0.6 seconds.
    player->RemoveStation(S::Stealth);
    Seconds(0.6f);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false}));
    player->AddStation(S::Stealth);
    // The player is destroyed right after the stealth begins, with the change of view still under
    // way.
    world->Destroy(player->gameObject());
    Steps(1);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false}));
    // Waits past the time at which the interrupted change would have gone on: no late step may
    // switch the features again.
    Seconds(0.6f);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false}));
}

// ---- masks ----

struct MaskCase {
    // The name becomes the test's suffix; the flags of a row are given as raw bits, so that a row
    // can also stand for no flag at all.
    const char* name;
    int32_t bits;
    bool notMove, notRotate, notChangeAim, notRun;
};

// Uses the bare player world, as the masks are read directly and no notices are logged.
class PlayerMaskTest : public Testing::PlayerWorld, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(PlayerMaskTest, FlagsGiveTheMasks) {
    MakePlayer();
    const MaskCase& c = GetParam();
    // Sets the whole value in one go, so every row starts from exactly the flags it names.
    player->station(static_cast<S>(c.bits));
    EXPECT_EQ(player->NotMove(), c.notMove);
    EXPECT_EQ(player->NotRotate(), c.notRotate);
    EXPECT_EQ(player->NotChangeAim(), c.notChangeAim);
    EXPECT_EQ(player->NotRun(), c.notRun);
}

// Ass, Excute and Death hold both movement and turning. Reloading, WeaponChanging and BowReloading
// forbid a change of aim, but ShotGunReload does not. Crouch and Weak forbid running, and Story by
// itself forbids none of the four.
INSTANTIATE_TEST_SUITE_P(Flags, PlayerMaskTest,
                         ::testing::Values(MaskCase{"None", 0, false, false, false, false},
                                           MaskCase{"Ass", Bits(S::Ass), true, true, false, false},
                                           MaskCase{"Excute", Bits(S::Excute), true, true, false, false},
                                           MaskCase{"Death", Bits(S::Death), true, true, false, false},
                                           MaskCase{"Reloading", Bits(S::Reloading), false, false, true, false},
                                           MaskCase{"WeaponChanging", Bits(S::WeaponChanging), false, false, true, false},
                                           MaskCase{"BowReloading", Bits(S::BowReloading), false, false, true, false},
                                           MaskCase{"ShotGunReload", Bits(S::ShotGunReload), false, false, false, false},
                                           MaskCase{"Crouch", Bits(S::Crouch), false, false, false, true},
                                           MaskCase{"Weak", Bits(S::Weak), false, false, false, true},
                                           MaskCase{"Story", Bits(S::Story), false, false, false, false}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerStationsTest, TheHoldsAndTheHeadRoomJoinTheMasks) {
    // A cut scene holds movement and turning with no flag set, while a knock-back, checked next,
    // stops movement only and leaves the player free to look around.
    player->inTimeline = true;
    EXPECT_TRUE(player->NotMove());
    EXPECT_TRUE(player->NotRotate());
    player->inTimeline = false;
    player->impactMove = true;
    EXPECT_TRUE(player->NotMove());
    EXPECT_FALSE(player->NotRotate());
    // Missing head room forbids running even when the player is not crouched.
    player->canStand = false;
    EXPECT_TRUE(player->NotRun());
    player->canStand = true;
    bool waiting = true;
    // The hook is asked anew on each call, so changing the variable below is enough to allow
    // running again.
    Player::SetHooks({.runTeachingWaiting = [&waiting] { return waiting; }});
    EXPECT_TRUE(player->NotRun());
    waiting = false;
    EXPECT_FALSE(player->NotRun());
}

// ---- the tuning asset ----

TEST(PlayerArgConfigTest, ACycleOfBaseRulesIsRefusedAtLoadNamingItsFlags) {
    engine::LogCapture capture;
    std::string error;
    // The rules form the ring Aim, Crouch, Aim, while the one from Running to Weak lies outside
    // it. Followed without a check, the ring would never end.
    auto c = PlayerArgConfig::Read("test.asset",
                                   R"({"hurtAudio": ["h"], "baseStationConfig": [
                                        {"inStation": "Aim", "outStations": ["Crouch"]},
                                        {"inStation": "Crouch", "outStations": ["Running", "Aim"]},
                                        {"inStation": "Running", "outStations": ["Weak"]}]})",
                                   error);
    ASSERT_NE(c, nullptr) << error;
    // Loading still succeeds. Only the Crouch rule, which closes the ring, is dropped, and two of
    // the three rules remain in their order.
    ASSERT_EQ(c->baseStationConfig.size(), 2u);
    EXPECT_EQ(c->baseStationConfig[0].inStation, S::Aim);
    EXPECT_EQ(c->baseStationConfig[1].inStation, S::Running);
    EXPECT_TRUE(capture.HasError("Crouch -> Aim -> Crouch"));
}

TEST(PlayerArgConfigTest, RulesAreFoundByTheExactValueAndEmptyRejectListsCountAsNone) {
    std::string error;
    auto c = PlayerArgConfig::Read("test.asset",
                                   R"({"hurtAudio": ["h"], "rejectStationConfig": [{"inStation": 2, "outStations": []},
                                                                                  {"inStation": "Crouch", "outStations": ["Running"]}],
                                       "baseStationConfig": [{"inStation": "Aim", "outStations": []}]})",
                                   error);
    ASSERT_NE(c, nullptr) << error;
    // The first rule is given as the number 2, which is Crouch. It is found before the named one,
    // and its empty list counts as no rule, so the later rule with Running is not used.
    EXPECT_EQ(c->GetRejectStation(S::Crouch), nullptr);
    // An empty list in a base rule is different: the rule is still found.
    ASSERT_NE(c->GetBaseStation(S::Aim), nullptr);
    EXPECT_EQ(c->GetBaseStation(S::Crouch), nullptr);
}

TEST(PlayerArgConfigTest, SoundListFaultsAreReportedAndUnknownFlagsRefused) {
    engine::LogCapture capture;
    std::string error;
    auto c = PlayerArgConfig::Read("test.asset", R"({"walkAudio": ["a", "b"], "squatWalkAudio": ["c"]})", error);
    // Both faults in the sound lists are only reported, and the tuning is still returned:
    // hurtAudio is absent, and there is one crouched step sound for two walking ones.
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(capture.HasError("hurtAudio holds no sound"));
    EXPECT_TRUE(capture.HasError("fewer than the 2 of walkAudio"));
    // A flag name that does not exist is fatal, in contrast to the sound faults, and no tuning
    // comes back.
    EXPECT_EQ(PlayerArgConfig::Read("test.asset", R"({"rejectStationConfig": [{"inStation": "Flying"}]})", error), nullptr);
}

TEST(PlayerArgConfigTest, TheShippedTuningHoldsTheRulesToTune) {
    // Points the asset loader at the shipped content; the Reset at the end takes this back,
    // because the loader is shared with other tests.
    engine::Assets::SetRoots({TOMB_SOURCE_DIR "/content/Bundles"});
    auto c = engine::Assets::Load<PlayerArgConfig>(PlayerArgConfig::Address);
    ASSERT_NE(c, nullptr);
    const std::vector<S> reloads{S::Reloading, S::BowReloading, S::ShotGunReload, S::WaitingAttack};
    // The lists are compared entry by entry, so the order counts as well: the four waiting and
    // reloading flags first, then Aim, then Running.
    std::vector<S> held = reloads;
    held.push_back(S::Aim);
    held.push_back(S::Running);
    EXPECT_EQ(c->GetRejectStation(S::WeaponChanging)->outStations, reloads);
    EXPECT_EQ(c->GetRejectStation(S::MeleeAttack)->outStations, reloads);
    // These four take everything away, aim and running included, whereas changing the weapon or a
    // melee attack leaves both in place.
    for (S s : {S::Ass, S::Excute, S::Story, S::Death}) EXPECT_EQ(c->GetRejectStation(s)->outStations, held);
    for (S s : {S::Crouch, S::Weak}) EXPECT_EQ(c->GetRejectStation(s)->outStations, std::vector<S>{S::Running});
    EXPECT_FALSE(c->hurtAudio.empty());
    // The loader reports a crouched list shorter than the walking one, so the shipped lists must
    // not fall into that case.
    EXPECT_GE(c->squatWalkAudio.size(), c->walkAudio.size());
    engine::Assets::Reset();
}

}  // namespace
}  // namespace Game
