// The interactive prop kinds outside the bag: the locked lever and its turn, the blood basin, the
// hidden door's panels, the supply boxes of one group, the symbol plate, the trigger volume and
// the death zone.
#include <gtest/gtest.h>

#include "game/level/DoorKinds.h"
#include "game/level/NormalTrigger.h"
#include "game/level/OpenBagMatch.h"
#include "game/level/PropBox.h"
#include "game/level/PropKindsWorld.h"

namespace Game {
namespace {

using S = PropsStation;

// The fixture adds nothing of its own: a test gets its prop from Place, which loads and
// initialises it at once, or from Stage, which leaves the initialising to the test.
class PropKindsTest : public Testing::PropKindsWorld {};

TEST_F(PropKindsTest, ALockedLeverOpensTheBagThenTurnsOnceUnlocked) {
    auto* lever = Place<PullRodBase>(
        103, PropsModelName::PullRodBase,
        [this](PullRodBase& l) {
            l.gan = engine::Ref<engine::SceneObject>(Child(l.gameObject(), "Handle"));
            l.rotateGan = engine::Ref<engine::Transform>(Child(l.gameObject(), "Pivot")->transform());
            l.rotateTarget = {0, 0, 60};
        },
        [](PropsCreator& c) {
            LockedShut(c);
            // A count of -1 sets no limit, so the lever can be turned a second time further down.
            c.remainInteractiveCount = -1;
        });
    EXPECT_FALSE(lever->gan->activeSelf());
    // While it is locked the lever answers false and asks for the bag window instead, and the
    // refused try is not counted.
    EXPECT_FALSE(lever->Interactive());
    EXPECT_TRUE(Requested("BagUI"));
    EXPECT_EQ(lever->interactiveCount, 0);

    // MatchSuccess stands for a successful match in the bag: it takes Locked out of Locked | Off,
    // so exactly Off is left.
    lever->MatchSuccess();
    EXPECT_EQ(lever->station, S::Off);
    EXPECT_TRUE(lever->gan->activeSelf());
    EXPECT_TRUE(lever->creator->isGetFlag);

    // The flag changes at once while the turn still runs, and until the turn ends the lever takes
    // no further interaction.
    EXPECT_TRUE(lever->Interactive());
    EXPECT_FALSE(lever->ContainStation(S::Off));  // "On"
    EXPECT_TRUE(lever->isTween);
    EXPECT_FALSE(lever->canInteractive());
    // 1.1 seconds make 33 frames of 1/30 second, enough for the turn to end.
    Seconds(1.1F);
    EXPECT_FALSE(lever->isTween);
    EXPECT_NEAR(lever->rotateGan->localEulerAngles().z, 60, 1e-2);
    // "Off" turns to the same target.
    EXPECT_TRUE(lever->Interactive());
    EXPECT_TRUE(lever->ContainStation(S::Off));
    Seconds(1.1F);
    EXPECT_NEAR(lever->rotateGan->localEulerAngles().z, 60, 1e-2);
}

TEST_F(PropKindsTest, ALockedBasinFillsWhenTheBloodIsUsedOnIt) {
    auto* basin = Place<BloodPool>(
        110, PropsModelName::BloodPool,
        [this](BloodPool& b) {
            b.full = engine::Ref<engine::SceneObject>(Child(b.gameObject(), "Full"));
            b.full->SetActive(false);  // authored empty: "Lock" has no set-up of its own
            b.empty = engine::Ref<engine::SceneObject>(Child(b.gameObject(), "Empty"));
        },
        LockedShut);
    EXPECT_FALSE(basin->full->activeSelf());
    EXPECT_TRUE(basin->empty->activeSelf());
    EXPECT_TRUE(basin->canInteractive());
    EXPECT_FALSE(basin->Interactive());
    EXPECT_TRUE(Requested("BagUI"));
    EXPECT_FALSE(basin->mapIsGet());
    basin->MatchSuccess();
    // Unlike the lever, which keeps Off after a match, the basin loses both flags here and takes
    // no further interaction.
    EXPECT_EQ(basin->station, S::None);
    EXPECT_TRUE(basin->full->activeSelf());
    EXPECT_FALSE(basin->empty->activeSelf());
    EXPECT_TRUE(basin->mapIsGet());
    EXPECT_FALSE(basin->canInteractive());
    EXPECT_TRUE(basin->creator->isGetFlag);
}

TEST_F(PropKindsTest, AHiddenDoorSwingsItsPanelsApartAndBackWithoutFlags) {
    auto* door = Place<HddenDoor>(
        177, PropsModelName::HddenDoor,
        [this](HddenDoor& d) {
            d.tweenTime = 0.5F;
            for (const char* name : {"Left", "Right"})
                d.door.emplace_back(Child(d.gameObject(), name)->transform());
        },
        Closed);
    door->CommonRun("On");
    EXPECT_TRUE(door->ContainStation(S::Off));  // no flag changes
    // 0.6 seconds run 18 frames, three more than the 15 that the tween of 0.5 seconds fills.
    Seconds(0.6F);
    EXPECT_NEAR(door->door[0]->localEulerAngles().z, 90, 1e-2);
    EXPECT_NEAR(door->door[1]->localEulerAngles().z, 270, 1e-2);  // -90
    door->CommonRun("Off");
    Seconds(0.6F);
    EXPECT_NEAR(door->door[0]->localEulerAngles().z, 0, 1e-2);
    EXPECT_EQ(door->writeData(), std::nullopt);
}

TEST_F(PropKindsTest, OfThreeBoxesInAGroupOneRemainsAndOpensOnce) {
    std::vector<PropBox*> boxes;
    // Stage rather than Place, so that all three boxes stand in the group before the first one is
    // initialised.
    for (int32_t id : {160, 161, 162})
        boxes.push_back(Stage<PropBox>(id, PropsModelName::PropBox, nullptr, [](PropsCreator& c) {
            Closed(c);
            c.group = "supply";
            c.remainInteractiveCount = -1;
        }));
    for (PropBox* box : boxes) InitProp(box);
    Frame();
    PropBox* survivor = nullptr;
    int standing = 0;
    for (PropsCreator* creator : PropsCreator::editorList()) {
        // The cast gives null for a null prop as well as for another kind, so only initialised
        // boxes are counted.
        auto* box = dynamic_cast<PropBox*>(creator->prop());
        if (box && box->isInit) {
            ++standing;
            survivor = box;
        }
    }
    // This must stop the test on failure, since with no box left survivor would be null below.
    ASSERT_EQ(standing, 1);
    EXPECT_TRUE(survivor->showBiling());
    EXPECT_TRUE(survivor->Interactive());
    EXPECT_TRUE(Requested("SupplyBox"));
    EXPECT_FALSE(survivor->ContainStation(S::Off));
    EXPECT_FALSE(survivor->isButtonActive());  // the HUD offers no second opening
}

TEST_F(PropKindsTest, APressedPlateStaysDownUntilOnRaisesIt) {
    auto* plate = Place<SunOffice>(
        145, PropsModelName::SunOffice,
        [this](SunOffice& p) {
            p.graphic = engine::Ref<engine::Transform>(Child(p.gameObject(), "Symbol", {0, 1, 0})->transform());
            p.tweenTime = 0.5F;
        },
        [](PropsCreator& c) { c.remainInteractiveCount = -1; });
    EXPECT_TRUE(plate->Interactive());
    EXPECT_TRUE(plate->ContainStation(S::Off));
    EXPECT_FALSE(plate->isButtonActive());
    Seconds(0.6F);
    EXPECT_NEAR(plate->graphic->localPosition().y, -SunMoonStarCat::PressDepth, 1e-4);
    plate->CommonRun("On");
    EXPECT_FALSE(plate->ContainStation(S::Off));
    // No frame runs between the command and this check, so On puts the symbol back at its starting
    // height of 1 without a tween.
    EXPECT_NEAR(plate->graphic->localPosition().y, 1, 1e-4);
    EXPECT_TRUE(plate->canInteractive());
}

TEST_F(PropKindsTest, ATriggerWithLimitOneFiresOnceOnThePlayersFirstContact) {
    Player* player = BarePlayer();
    (void)player;
    auto* trigger = Place<NormalTrigger>(104, PropsModelName::Blood, nullptr, [](PropsCreator& c) {
        c.isTrigger = true;
        c.eventSenders = {};
        EventSenderEditor record;
        record.eventConditionEditor = {SendEventCondition::Interactive, {}};
        record.sendEventID = {{41, ""}};
        c.eventSenders.push_back(record);
    });
    Listen(41);
    engine::SceneObject* stranger = world->CreateObject("Stranger");
    // This collider belongs to an object without a Player, so the contact sends nothing.
    trigger->OnTriggerEnter(stranger->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(heard.empty());
    trigger->OnTriggerEnter(playerBody);
    // The first contact uses up the limit and retires the trigger, so the second adds neither an
    // event nor a count.
    trigger->OnTriggerEnter(playerBody);
    EXPECT_EQ(heard, (std::vector<int32_t>{41}));
    EXPECT_EQ(trigger->interactiveCount, 1);
    EXPECT_FALSE(trigger->isInit);
}

TEST_F(PropKindsTest, TheDeathZoneKillsALivingPlayer) {
    Player* player = BarePlayer();
    auto* zone = world->CreateObject("Zone")->AddComponent<PlayerDeadTrigger>();
    // BarePlayer leaves its object inactive, so the contact is passed in by a direct call instead
    // of coming from physics.
    zone->OnTriggerEnter(playerBody);
    EXPECT_LE(player->hp, 0);
}

}  // namespace
}  // namespace Game
