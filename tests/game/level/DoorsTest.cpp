// Doors: the lock count, "Lock" on an open door, the push at the end of a closing, a movement
// frozen while the game is paused, the time door's closing time and its slow-down under time
// control, the fracture door and its blows, the sun-and-moon door's glows and the saved texts.
#include "game/level/DoorKinds.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "framework/actor/Damage.h"
#include "framework/time/TimeHelper.h"
#include "game/level/PropKindsWorld.h"
#include "game/player/PlayerStation.h"

namespace Game {
namespace {

using S = PropsStation;

// Builds a sender with a single event and an empty event argument, enough for tests that only
// listen for the event's number.
EventSenderEditor Sender(SendEventCondition condition, std::vector<std::string> args, int32_t event) {
    EventSenderEditor record;
    record.eventConditionEditor = {condition, std::move(args)};
    record.sendEventID = {{event, ""}};
    return record;
}

class DoorsTest : public Testing::PropKindsWorld {
protected:
    // A door of kind T with its panel, closed (or as `spawner` sets it up).
    template <class T>
    T* MakeDoor(int32_t id, PropsModelName model, const std::function<void(T&)>& more = nullptr,
                const std::function<void(PropsCreator&)>& spawner = Closed, const std::optional<std::string>& data = std::nullopt) {
        return Place<T>(
            id, model,
            [this, &more](T& door) {
                // The panel is the part that moves, and Height reads its local y. It is attached
                // before `more` runs, so a test's own set-up can rely on it.
                door.go = engine::Ref<engine::SceneObject>(Child(door.gameObject(), "Panel"));
                if (more) more(door);
            },
            spawner, data);
    }
    static float Height(const Door* door) { return door->go->transform()->localPosition().y; }
};

TEST_F(DoorsTest, ACountOfTwoNeedsTwoRemoveLocksAndThenAnOn) {
    // With a count of two, the first RemoveLock leaves one lock, so Locked stays and the On after
    // it is refused. The second clears Locked but not Off: unlocking does not open the door, which
    // takes another On.
    auto* door = MakeDoor<StoneDoor>(102, PropsModelName::StoneDoor, [](StoneDoor& d) { d.receiveCodeOpenCount = 2; }, LockedShut);
    door->CommonRun("RemoveLock");
    EXPECT_TRUE(door->ContainStation(S::Locked));
    door->CommonRun("On");
    EXPECT_TRUE(door->ContainStation(S::Off));
    door->CommonRun("RemoveLock");
    EXPECT_EQ(door->station, S::Off);
    EXPECT_FALSE(door->_isOpen);  // unlocked, still shut
    door->CommonRun("On");
    EXPECT_EQ(door->station, S::None);
    // A full movement takes about 3 s; the extra 0.1 s puts the check safely past its end. This
    // wait recurs in the tests below.
    Seconds(3.1F);
    EXPECT_FLOAT_EQ(Height(door), Door::OpenHeight);
    EXPECT_EQ(door->writeData(), "0");
}

TEST_F(DoorsTest, ThePortalOpensWhenAnOpeningStartsAndClosesWhenAClosingEnds) {
    engine::SceneObject* occ = world->CreateObject("Occ");
    // The portal's object bears the door's id as its name and exists before the door is made, so
    // that the door can find it.
    auto* portal = Child(occ, "102")->AddComponent<engine::OcclusionPortal>();
    auto* door = MakeDoor<StoneDoor>(102, PropsModelName::StoneDoor);
    EXPECT_FALSE(portal->open);
    door->CommonRun("On");
    EXPECT_TRUE(portal->open);
    Seconds(3.1F);
    door->CommonRun("Off");
    // One second into the closing the gap is still partly open, so the portal must stay open or
    // the room behind would vanish from view too early. It closes once the panel is down.
    Seconds(1);
    EXPECT_TRUE(portal->open);
    Seconds(2.1F);
    EXPECT_FALSE(portal->open);
}

TEST_F(DoorsTest, LockOnAnOpenDoorAddsOffThenLockedWithTheirSenders) {
    auto* door = MakeDoor<StoneDoor>(
        102, PropsModelName::StoneDoor, nullptr,
        [](PropsCreator& c) {
            // Running On as the initial command makes the door start open. The senders are listed
            // with Locked before Off, the reverse of the expected order.
            c.initLogical = {RunLogicalName::On, S::None, {}};
            c.eventSenders = {Sender(SendEventCondition::AddStation, {"Locked"}, 21), Sender(SendEventCondition::AddStation, {"Off"}, 22)};
        });
    EXPECT_FLOAT_EQ(Height(door), Door::OpenHeight);
    Listen(21);
    Listen(22);
    door->CommonRun("Lock");
    EXPECT_EQ(door->station, S::Off | S::Locked);
    // Off is announced before Locked despite the order of the senders, so the order follows the
    // way the states are added.
    EXPECT_EQ(heard, (std::vector<int32_t>{22, 21}));
    // The states change at once, while _isOpen follows the panel and turns false only when the
    // closing has ended.
    EXPECT_TRUE(door->_isOpen);
    Seconds(3.1F);
    EXPECT_FALSE(door->_isOpen);
    EXPECT_FLOAT_EQ(Height(door), 0);
}

// The two distances sit on either side of the limit: 0.5 is still pushed, 0.6 is not.
struct PushCase {
    const char* name;
    float distance;
    bool pushed;
};

class DoorPushTest : public DoorsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(DoorPushTest, AClosingDoorPushesAPlayerWithinHalfAUnit) {
    // The player stands along the x axis, so a push away from the door shows up in impact.x.
    Player* player = BarePlayer({GetParam().distance, 0, 0});
    auto* door = MakeDoor<StoneDoor>(102, PropsModelName::StoneDoor, nullptr, [](PropsCreator& c) {
        c.initLogical = {RunLogicalName::On, S::None, {}};
    });
    door->CommonRun("Off");
    Seconds(3.1F);
    EXPECT_EQ(player->impactMove, GetParam().pushed);
    if (GetParam().pushed) {
        EXPECT_NEAR(player->impact.x, door->pushDistance, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, DoorPushTest,
                         ::testing::Values(PushCase{"AtHalf", 0.5F, true}, PushCase{"AtSixTenths", 0.6F, false}),
                         [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

TEST_F(DoorsTest, AMovingDoorStopsWhileTheGameIsPaused) {
    auto* door = MakeDoor<StoneDoor>(102, PropsModelName::StoneDoor);
    door->CommonRun("On");
    Seconds(1);
    const float before = Height(door);
    EXPECT_GT(before, 0);
    Module::TimeHelper::Pause();
    Seconds(2);
    EXPECT_FLOAT_EQ(Height(door), before);
    Module::TimeHelper::Continue();
    // One second before the pause plus 2.1 s after it make 3.1 s of movement. The two paused
    // seconds add nothing, and the door carries on from the height where it stopped.
    Seconds(2.1F);
    EXPECT_FLOAT_EQ(Height(door), Door::OpenHeight);
}

TEST_F(DoorsTest, ATimeDoorClosesInTheTimeARunningPlayerNeedsAndSlowsUnderTimeControl) {
    Player* player = BarePlayer({30, 0, 0});
    player->moveSpeed = 5;
    player->playerAtt.runMoveK = 1.5F;
    auto* door = MakeDoor<TimeDoor>(150, PropsModelName::TimeDoor, nullptr, [](PropsCreator& c) {
        c.initLogical = {RunLogicalName::On, S::None, {}};
    });
    // The running speed is 5 * 1.5 = 7.5, and covering a distance of 10 at that speed takes about
    // 1.33 s.
    EXPECT_NEAR(door->closeDoorTime, 10.0F / 7.5F, 1e-5);
    EXPECT_FLOAT_EQ(door->timeScale(), 1);
    player->AddStation(PlayerStation::TimeCtrl);
    EXPECT_FLOAT_EQ(door->timeScale(), 0.8F);
    // Time control must end before the closing is timed: at a scale of 0.8 the 1.33 s would
    // stretch to about 1.67 s, and the 1.4 s wait below would be too short.
    player->RemoveStation(PlayerStation::TimeCtrl);

    // Within range it starts closing on the player; beyond it opens again.
    player->transform()->SetPosition({9, 0, 0});
    Frame();
    EXPECT_TRUE(door->ContainStation(S::Off));
    Seconds(1.4F);
    EXPECT_FLOAT_EQ(Height(door), 0);
    player->transform()->SetPosition({12, 0, 0});
    Frame();
    EXPECT_FALSE(door->ContainStation(S::Off));
    // The second field is isCross, still false because the player only moved near the door and did
    // not touch the threshold.
    EXPECT_EQ(door->writeData(), "1_False");
}

TEST_F(DoorsTest, ATimeDoorWithoutAPlayerKeepsItsClosingTime) {
    auto* door = MakeDoor<TimeDoor>(150, PropsModelName::TimeDoor);
    // With no player there is no running speed to divide by, so the preset 3 s stays.
    EXPECT_FLOAT_EQ(door->closeDoorTime, 3);
}

TEST_F(DoorsTest, ARestoredTimeDoorReadsItsLockCountFromTheFirstField) {
    auto* door = MakeDoor<TimeDoor>(150, PropsModelName::TimeDoor, nullptr, LockedShut, std::string("1_True"));
    // The saved text splits into the lock count, 1, and isCross, true. A crossed door counts as
    // done on the map and no longer offers interaction, even though its spawner sets it up locked
    // and shut.
    EXPECT_EQ(door->receiveCodeOpenCount, 1);
    EXPECT_TRUE(door->isCross);
    EXPECT_TRUE(door->mapIsGet());
    EXPECT_FALSE(door->canInteractive());
}

TEST_F(DoorsTest, TheThresholdOpensTheTimeDoorForGood) {
    // At distance 5 the player is well within the range in which an uncrossed door closes, so only
    // the crossing can keep this one open.
    Player* player = BarePlayer({5, 0, 0});
    auto* door = MakeDoor<TimeDoor>(150, PropsModelName::TimeDoor);
    auto* threshold = Child(door->gameObject(), "Threshold")->AddComponent<TimeDoorTrigger>();
    threshold->door = engine::Ref<TimeDoor>(door);
    // The trigger is called directly with the player's body, so no physics contact is needed.
    threshold->OnTriggerEnter(playerBody);
    EXPECT_TRUE(door->isCross);
    EXPECT_FALSE(door->ContainStation(S::Off));
    (void)player;
    Seconds(0.5F);
    EXPECT_FALSE(door->ContainStation(S::Off));  // distance no longer counts
    EXPECT_EQ(door->writeData(), "1_True");
}

TEST_F(DoorsTest, AFractureDoorBreaksOnceUnderTheMeleeWeaponOnly) {
    auto* door = MakeDoor<FractureDoor>(142, PropsModelName::FractureDoor, [this](FractureDoor& d) {
        d.slice = {engine::Ref<engine::SceneObject>(Child(d.gameObject(), "Piece1")),
                   engine::Ref<engine::SceneObject>(Child(d.gameObject(), "Piece2"))};
    });
    auto* stone = Child(door->gameObject(), "Stone")->AddComponent<FractureDoorStone>();
    stone->door = engine::Ref<FractureDoor>(door);
    Module::Damage shot;
    shot.type = Module::WeaponType::HandGun;
    shot.hpDamage.damage = 30;
    // The stone hands the damage back unchanged, and a shot leaves the door shut.
    EXPECT_FLOAT_EQ(stone->OnHurt(nullptr, shot).hpDamage.damage, 30);
    EXPECT_TRUE(door->ContainStation(S::Off));
    int opened = 0;
    // Subscribed after the door is placed, so changes made during set-up are not counted. The
    // handle is kept in a variable so that the subscription lasts through the test.
    auto listen = Door::onDoorChanged().Subscribe([&opened](Door*, const char* what) { opened += std::string(what) == "open"; });
    Module::Damage blow;
    blow.type = Module::WeaponType::MeleeWeapon;
    stone->OnHurt(nullptr, blow);
    EXPECT_FALSE(door->ContainStation(S::Off));
    EXPECT_EQ(opened, 1);
    for (const auto& piece : door->slice) EXPECT_EQ(piece->layer(), MaskLayer::unActiveThing());
    // A second blow or an On finds the door already broken and must not announce another opening.
    stone->OnHurt(nullptr, blow);
    door->CommonRun("On");
    EXPECT_EQ(opened, 1);
    Seconds(5.1F);
    // After 5.1 s the pieces no longer carry a Rigidbody, so they have stopped taking part in the
    // physics.
    for (const auto& piece : door->slice) EXPECT_EQ(piece->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(DoorsTest, TheGlovesRayOnTheStoneUnlocksAndOpensTheLightDoorWithAMovement) {
    auto* door = MakeDoor<LightDoor>(144, PropsModelName::LightDoor, nullptr, LockedShut);
    auto* stone = Child(door->gameObject(), "Stone")->AddComponent<LightDoorStone>();
    stone->door = engine::Ref<LightDoor>(door);
    stone->Paralysis(3);
    EXPECT_EQ(stone->state, LightDoorState::OnOpening);
    Frame();  // the stone's show (none here) has ended
    EXPECT_EQ(stone->state, LightDoorState::Opened);
    // Opening through the stone clears Locked and Off together, without the separate RemoveLock
    // and On that other doors need. The panel still travels at its usual pace instead of jumping
    // open.
    EXPECT_EQ(door->station, S::None);
    Seconds(1);
    EXPECT_GT(Height(door), 0);
    EXPECT_LT(Height(door), Door::OpenHeight);
    Seconds(2.1F);
    EXPECT_FLOAT_EQ(Height(door), Door::OpenHeight);
    // Another ray on an opened stone must not send it back to OnOpening.
    stone->Paralysis(3);
    EXPECT_EQ(stone->state, LightDoorState::Opened);
}

TEST_F(DoorsTest, TheMoonOfficeLightsOnlyTheMoonGlowAndAnOpenDoorHidesBoth) {
    auto* door = MakeDoor<SunMoonDoor>(
        181, PropsModelName::SunMoonDoor,
        [this](SunMoonDoor& d) {
            d.receiveCodeOpenCount = 2;
            // Index 0 is the sun and index 1 the moon, in the glows, in isOpen and in the saved
            // text alike.
            d.glow = {engine::Ref<engine::SceneObject>(Child(d.gameObject(), "Sun")),
                      engine::Ref<engine::SceneObject>(Child(d.gameObject(), "Moon"))};
            for (const auto& g : d.glow) g->SetActive(false);
        },
        LockedShut);
    PropsCreator* moon = Spawner(176, PropsModelName::MoonOffice);
    PropsCreator* sun = Spawner(145, PropsModelName::SunOffice);
    const auto with = Module::RunLogicalFlag::WithPerformance | Module::RunLogicalFlag::Save;
    // The command goes through the spawner with the office as its caller, because the door picks
    // the glow by who removed the lock.
    door->creator->RunLogical("RemoveLock", moon, with, "", {});
    EXPECT_EQ(door->isOpen, (std::array<bool, 2>{false, true}));
    EXPECT_TRUE(door->glow[1]->activeSelf());
    EXPECT_FALSE(door->glow[0]->activeSelf());
    EXPECT_EQ(door->writeData(), "False_True");
    door->creator->RunLogical("RemoveLock", sun, with, "", {});
    // Both locks are gone, so On is accepted. Opening hides the glows but is separate from the
    // record of which were lit.
    door->CommonRun("On");
    EXPECT_FALSE(door->ContainStation(S::Off));
    EXPECT_FALSE(door->glow[0]->activeSelf());
    EXPECT_FALSE(door->glow[1]->activeSelf());
}

TEST_F(DoorsTest, ARestoredSunMoonDoorCountsOnlyTheUnlitGlows) {
    auto* door = MakeDoor<SunMoonDoor>(
        181, PropsModelName::SunMoonDoor, [](SunMoonDoor& d) { d.receiveCodeOpenCount = 2; }, LockedShut,
        std::string("False_True"));
    // One glow is saved as lit, so of the two locks one is left and a single RemoveLock frees the
    // door. Keeping the count at 2 would demand an office that has already been used.
    EXPECT_EQ(door->receiveCodeOpenCount, 1);
    door->CommonRun("RemoveLock");
    EXPECT_FALSE(door->ContainStation(S::Locked));
}

TEST_F(DoorsTest, OnAloneDoesNotUnlockAndALockedSquareDoorOpensTheBag) {
    auto* door = MakeDoor<SquareStoneDoor>(119, PropsModelName::SquareStoneDoor, [this](SquareStoneDoor& d) {
        d.key = engine::Ref<engine::SceneObject>(Child(d.gameObject(), "Key"));
    }, LockedShut);
    EXPECT_FALSE(door->key->activeSelf());
    door->CommonRun("On");
    // On is refused while Locked is set, so both states remain.
    EXPECT_TRUE(door->ContainStation(S::Locked | S::Off));
    EXPECT_FALSE(door->OnInteractive());
    // A successful match does the whole job in one call: it shows the key, clears Locked and Off,
    // and marks the spawner through isGetFlag.
    door->MatchSuccess();
    EXPECT_TRUE(door->key->activeSelf());
    EXPECT_EQ(door->station, S::None);
    EXPECT_TRUE(door->creator->isGetFlag);
}

}  // namespace
}  // namespace Game
