// Puzzle props and breakables: the pharaoh's arms (turns, the solved "On" once, the saved text and
// its restore), the Anubis statue's steps and lock count, the jar, the shield, the collapsing
// floor and the glint that ends for good.
#include "game/level/Puzzles.h"

#include <gtest/gtest.h>

#include "engine/core/Material.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/OpenBagMatch.h"
#include "game/level/PropKindsWorld.h"
#include "game/level/Shield.h"
#include "game/level/Teapot.h"

namespace Game {
namespace {

using S = PropsStation;

// Puzzle props and breakables are put through their commands, and their state, saved text and sent
// events are checked. The fixture places each prop with one callback for the prop's own fields and
// one for its spawner's, plus optional saved text to restore from. Commands then go in through
// CommonRun or through the spawner's RunLogical, and Seconds lets turns and delays run out between
// them. RunLogical with empty flags stands for a restore, which puts the prop in its end state
// without a performance. Events arrive in the inherited heard list, so a test calls Listen before
// the command that sends them.
EventSenderEditor OnSender(int32_t event) {
    EventSenderEditor record;
    record.eventConditionEditor = {SendEventCondition::RemoveStation, {"Off"}};
    record.sendEventID = {{event, ""}};
    return record;
}

class PuzzlesTest : public Testing::PropKindsWorld {
protected:
    // A closed, locked pharaoh statue whose arms must reach position 2 (or as `data` restores).
    PharaohStatue* Pharaoh(const std::optional<std::string>& data = std::nullopt) {
        return Place<PharaohStatue>(
            112, PropsModelName::PharaohStatue,
            [this](PharaohStatue& p) {
                // A turn lasts one second, so the 1.1 second waits in the tests outlast it. A
                // Rotate sent sooner is dropped.
                p.tweenTime = 1;
                for (PharaohInfo* arm : {&p.leftArm, &p.rightArm}) {
                    arm->arm = engine::Ref<engine::Transform>(Child(p.gameObject(), "Arm")->transform());
                    // Both arms start at 0, so each needs two turns (0, 1, 2) to reach its target.
                    arm->target = 2;
                }
                // The order counts: the left arm's point is entry 0 and the right arm's is entry
                // 1, which the turning test looks up by index.
                p.tipsPoint = {engine::Ref<engine::Transform>(Child(p.gameObject(), "TipLeft")->transform()),
                               engine::Ref<engine::Transform>(Child(p.gameObject(), "TipRight")->transform())};
            },
            [](PropsCreator& c) {
                LockedShut(c);
                // Event 31 leaves when the statue loses Off, so the number of 31s heard is the
                // number of times the statue was solved.
                c.eventSenders = {OnSender(31)};
            },
            data);
    }
    AnubisStatue* Anubis(const std::optional<std::string>& data = std::nullopt) {
        return Place<AnubisStatue>(
            103, PropsModelName::AnubisStatue,
            [this](AnubisStatue& a) { a.rotateObj = engine::Ref<engine::Transform>(Child(a.gameObject(), "Turn")->transform()); },
            LockedShut, data);
    }
    // Sends a live, saved turn through the spawner. The meaning of arg depends on the prop: for
    // the pharaoh "0" picks the left arm and "1" the right, while for Anubis "1" is one step
    // onward.
    void Rotate(PropsBase* prop, const std::string& arg) {
        prop->creator->RunLogical("RotateMatch", prop->creator, Module::RunLogicalFlag::WithPerformance | Module::RunLogicalFlag::Save, arg,
                                  {});
    }
};

TEST_F(PuzzlesTest, PharaohArmsTurnToTheirTargetAndTheStatueRunsOnOnce) {
    PharaohStatue* statue = Pharaoh();
    Listen(31);
    // This single unlock lands on the left arm, as the saved text at the end shows. The right arm
    // turns all the same, so a lock on an arm does not stop its rotation.
    statue->CommonRun("RemoveLock");
    Rotate(statue, "1");
    EXPECT_TRUE(statue->ContainStation(S::Locked));  // each arm needs its own "RemoveLock"
    EXPECT_EQ(statue->rightArm.index, 1);
    EXPECT_TRUE(statue->rightArm.isRotate);
    Rotate(statue, "1");  // dropped while the arm turns
    EXPECT_EQ(statue->rightArm.index, 1);
    Seconds(1.1F);
    Rotate(statue, "1");
    EXPECT_EQ(statue->rightArm.index, 2);  // the index changes at the start of the turn
    Seconds(1.1F);
    Rotate(statue, "1");  // complete: nothing
    EXPECT_EQ(statue->rightArm.index, 2);
    EXPECT_EQ(statue->progressTipsPoint(), statue->tipsPoint[1].Get());
    EXPECT_TRUE(heard.empty());
    Rotate(statue, "0");
    Seconds(1.1F);
    Rotate(statue, "0");
    // No time has passed since the last Rotate: the event leaves as the final turn starts, not
    // when the arm comes to rest.
    EXPECT_EQ(heard, (std::vector<int32_t>{31}));
    EXPECT_FALSE(statue->ContainStation(S::Off));
    Seconds(1.1F);
    Rotate(statue, "0");
    EXPECT_EQ(heard.size(), 1u);
    // The text is left index, left unlocked, right index, right unlocked. Both arms stand at 2,
    // but only the left one has had its RemoveLock.
    EXPECT_EQ(statue->writeData(), "2_True_2_False");
}

TEST_F(PuzzlesTest, AnArmPastTwoGoesToZeroAtMinus180AndARestoreStandsItAtZero) {
    PharaohStatue* statue = Pharaoh();
    // The target moves to 1 because an arm already at its target ignores Rotate. With index 2
    // still unsolved, the next turn wraps from 2 to 0.
    statue->rightArm.target = 1;
    statue->rightArm.index = 2;
    Rotate(statue, "1");
    EXPECT_EQ(statue->rightArm.index, 0);
    Seconds(1.1F);
    // Half a turn about x: the arm's up points down.
    const engine::Vector3 up = statue->rightArm.arm->rotation() * engine::Vector3::up();
    EXPECT_NEAR(up.y, -1, 1e-3);
    EXPECT_EQ(statue->writeData(), "0_False_0_False");

    engine::Transform* arm = statue->leftArm.arm.Get();
    // The arm is tilted to 45 degrees first, so the zero read below can only come from the
    // restore. Index 0 thus has two poses: a live wrap ends half a turn round, a restore stands it
    // at 0.
    arm->SetEulerAngles({45, 0, 0});
    statue->leftArm.index = 0;
    statue->creator->RunLogical("Lock", statue->creator, Module::RunLogicalFlag{}, "", {});
    EXPECT_NEAR(arm->eulerAngles().x, 0, 1e-3);
}

TEST_F(PuzzlesTest, ARestoredStatueReadsItsArmsFromTheText) {
    // The values differ between the arms, so swapped fields would show. Writing the text back
    // unchanged proves that reading and writing agree on the order.
    PharaohStatue* statue = Pharaoh(std::string("1_True_0_False"));
    EXPECT_EQ(statue->leftArm.index, 1);
    EXPECT_TRUE(statue->leftArm.isRemovelock);
    EXPECT_EQ(statue->rightArm.index, 0);
    EXPECT_FALSE(statue->rightArm.isRemovelock);
    EXPECT_EQ(statue->writeData(), "1_True_0_False");
}

// One step of the statue: the start index, the direction asked (1 or -1) and the index expected.
// Steps are 60 degrees apart, so 0 and 6 are the same pose. That is why going on from 6 gives 1,
// and going back from 0 gives 5.
struct StepCase {
    const char* name;
    int32_t from;
    int32_t value;
    int32_t to;
};

class AnubisStepTest : public PuzzlesTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(AnubisStepTest, ATurnMovesOneStepTheAskedWay) {
    AnubisStatue* statue = Anubis();
    // The index is set directly and only the step calculation is called, so the statue's lock
    // plays no part here.
    statue->currInedex = GetParam().from;
    EXPECT_EQ(statue->Cacalute(GetParam().value), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Steps, AnubisStepTest,
                         ::testing::Values(StepCase{"BackFromZero", 0, -1, 5}, StepCase{"OnFromSix", 6, 1, 1},
                                           StepCase{"OnFromZero", 0, 1, 1}, StepCase{"BackFromThree", 3, -1, 2},
                                           StepCase{"OnFromFive", 5, 1, 6}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(PuzzlesTest, AnubisNeedsTwoRemoveLocksAndSolvesAtStepThree) {
    AnubisStatue* statue = Anubis();
    // The statue counts its unlocks down from two. The first one leaves Locked in place, and
    // Rotate and "On" are both refused until the second arrives.
    statue->CommonRun("RemoveLock");
    EXPECT_TRUE(statue->ContainStation(S::Locked));
    Rotate(statue, "1");
    EXPECT_EQ(statue->currInedex, 0);  // still refused
    statue->CommonRun("On");
    EXPECT_TRUE(statue->ContainStation(S::Off));  // "On" changes nothing until the count ran out
    statue->CommonRun("RemoveLock");
    EXPECT_EQ(statue->station, S::Off);
    EXPECT_TRUE(statue->creator->isGetFlag);
    // Three steps of 60 degrees from 0 give index 3 at 180 degrees, which is the solution and
    // clears Off. The wait of 2.1 seconds lets each turn finish before the next is sent.
    for (int i = 0; i < 3; ++i) {
        Rotate(statue, "1");
        Seconds(2.1F);
    }
    EXPECT_EQ(statue->currInedex, 3);
    EXPECT_FALSE(statue->ContainStation(S::Off));
    EXPECT_NEAR(statue->rotateObj->localEulerAngles().y, 180, 1e-2);
    // The saved text is the step followed by the unlocks still needed, here 3 and 0.
    EXPECT_EQ(statue->writeData(), "3_0");
}

TEST_F(PuzzlesTest, ARestoredAnubisStandsAtItsStep) {
    AnubisStatue* statue = Anubis(std::string("5_0"));
    EXPECT_EQ(statue->currInedex, 5);
    EXPECT_EQ(statue->receiveEventRemoveUnlock, 0);
    // 5 steps * 60 degrees = 300.
    EXPECT_NEAR(statue->rotateObj->localEulerAngles().y, 300, 1e-2);
}

TEST_F(PuzzlesTest, AJarBreaksOnTheFirstHitWithHealthDamageAndBeatsOnce) {
    int beats = 0;
    auto beat = Teapot::onBeat().Subscribe([&beats] { ++beats; });
    auto* jar = Place<Teapot>(154, PropsModelName::Teapot1, [this](Teapot& t) {
        for (const char* name : {"Slice1", "Slice2"}) {
            engine::SceneObject* piece = Child(t.gameObject(), name);
            auto* slice = piece->AddComponent<TeapotSlice>();
            // Each slice has its own collider and a link back to the jar, so a hit on any one
            // slice is passed on and breaks the whole jar.
            slice->collider = engine::Ref<engine::Collider>(piece->AddComponent<engine::BoxCollider>());
            slice->teapot = engine::Ref<Teapot>(&t);
            t.slice.emplace_back(slice);
        }
    }, [](PropsCreator& c) { c.initLogical = {RunLogicalName::On, S::None, {}}; });
    // The graze has no health damage filled in, so the jar must survive it. The second hit carries
    // 5 and is enough by itself.
    Module::Damage graze;
    EXPECT_EQ(jar->slice[0]->OnHurt(nullptr, graze).hpDamage.damage, 0);
    EXPECT_FALSE(jar->isBroken());
    Module::Damage hit;
    hit.hpDamage.damage = 5;
    jar->slice[1]->OnHurt(nullptr, hit);
    EXPECT_TRUE(jar->isBroken());
    EXPECT_EQ(beats, 1);
    EXPECT_EQ(jar->gameObject()->layer(), MaskLayer::unActiveThing());
    // A broken jar takes further hits and an "Off" command without sounding another beat.
    jar->OnHurt(nullptr, hit);
    jar->CommonRun("Off");
    EXPECT_EQ(beats, 1);
    // The slice colliders are removed about five seconds after the break, and the reference to one
    // then reads null.
    Seconds(5.1F);
    EXPECT_EQ(jar->slice[0]->collider.Get(), nullptr);
}

TEST_F(PuzzlesTest, AShieldShattersOnlyUnderThePlayersWeapons) {
    Player* player = BarePlayer();
    engine::SceneObject* object = world->CreateObject("Shield");
    auto* shield = object->AddComponent<Shield>();
    auto* fragment = Child(object, "Fragment")->AddComponent<engine::MeshCollider>();
    // The fragment starts with its collider off, so finding it on later shows that the break
    // enabled it.
    fragment->SetEnabled(false);
    shield->suipian.emplace_back(fragment);
    Module::Damage bottle;
    bottle.type = Module::WeaponType::FireBottle;
    // Two near misses come first: the right attacker with the wrong weapon, then the right weapon
    // with no attacker. Only both conditions together shatter the shield.
    shield->OnHurt(player, bottle);
    Module::Damage shot;
    shot.type = Module::WeaponType::HandGun;
    shield->OnHurt(nullptr, shot);  // not the player
    EXPECT_FALSE(shield->isBroken());
    shield->OnHurt(player, shot);
    EXPECT_TRUE(shield->isBroken());
    EXPECT_EQ(fragment->transform()->parent(), nullptr);
    EXPECT_TRUE(fragment->enabled());
    EXPECT_EQ(fragment->gameObject()->layer(), MaskLayer::unActiveThing());
}

TEST_F(PuzzlesTest, TheFloorCollapsesOnOnAndARestoreRemovesIt) {
    // The collider sits on a child object because "On" deactivates the object that holds it. The
    // floor prop itself stays in place during a live collapse.
    auto* floor = Place<StoneGround>(148, PropsModelName::FireTrap, [this](StoneGround& g) {
        g.collider = engine::Ref<engine::BoxCollider>(Child(g.gameObject(), "Solid")->AddComponent<engine::BoxCollider>());
    }, Closed);
    EXPECT_EQ(floor->ActiveLayer(), 12);
    floor->CommonRun("On");
    EXPECT_FALSE(floor->ContainStation(S::Off));
    EXPECT_FALSE(floor->collider->gameObject()->activeSelf());
    // The spawner is fetched while the floor still exists. The restore below removes the floor, so
    // it could not be asked for its spawner afterwards.
    auto* creator = floor->creator;
    creator->RunLogical("On", creator, Module::RunLogicalFlag{}, "", {});
    Frame();  // the floor is gone after this frame
    EXPECT_EQ(creator->prop(), nullptr);
}

TEST_F(PuzzlesTest, AGlintPulsesWhileShownThenResetsAndNeverStartsAgain) {
    auto* lever = Place<PullRodBase>(132, PropsModelName::PullRodBase, [](PullRodBase& l) {
        auto* renderer = l.gameObject()->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>("Glint"));
        l.gameObject()->AddComponent<BilingBiling>();
    }, LockedShut);
    auto* glint = lever->GetComponent<BilingBiling>();
    // The test never sets bilingObject: the component finds the prop on its own object. Only the
    // renderer is assigned by hand.
    ASSERT_EQ(glint->bilingObject.Get(), lever);
    glint->renderTar = engine::Ref<engine::Renderer>(lever->GetComponent<engine::Renderer>());
    // Visibility is reported by hand here, and the pulse runs only from this point.
    glint->OnBecameVisible();
    Seconds(1.5F);
    const auto value = [glint] { return glint->renderTar->material()->GetFloat(glint->field); };
    EXPECT_GT(value(), 0);
    lever->MatchSuccess();  // unlocked: no longer worth a look
    Frame();
    EXPECT_FLOAT_EQ(value(), 0);
    EXPECT_TRUE(glint->isStop);
    // Locking the lever again would make it worth a look once more, but isStop is final and the
    // value stays at 0.
    lever->CommonRun("Lock");
    Seconds(1);
    EXPECT_FLOAT_EQ(value(), 0);
}

}  // namespace
}  // namespace Game
