// The spawn point's conditions and senders, the sight points, the current player across object
// lifetimes, and the shipped player model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerWorld.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/UIComponents.h"
#include "engine/animation/AnimationComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/player/PlayerCreator.h"

namespace Game {
namespace {

using S = PlayerStation;

// Adds spawn points to the player's test world. Creator builds them with their event lists in
// place, so that one creator can send and another can count what arrives. The player itself is
// made by each test that needs one, since some check what holds before it exists.
class PlayerSpawnTest : public Testing::PlayerWorld {
public:
    void TearDown() override {
        // One test registers component types, and the registry is shared, so it is emptied before
        // the next test.
        engine::ComponentRegistry::Reset();
        PlayerWorld::TearDown();
    }
    PlayerCreator* Creator(std::vector<EventSenderEditor> senders, std::vector<EventReciverEditor> receivers = {}) {
        engine::SceneObject* o = world->CreateObject("PlayerCreator");
        // The object stays inactive until both lists are filled, so the component wakes up with
        // its senders and receivers already in place.
        o->SetActive(false);
        auto* c = o->AddComponent<PlayerCreator>();
        c->eventSender = std::move(senders);
        c->eventRecivers = std::move(receivers);
        o->SetActive(true);
        return c;
    }
};

// One row of the predicate table: the condition's name, the arguments sent, the arguments wanted,
// and whether they match.
struct PredicateCase {
    const char* name;
    const char* predicate;
    std::vector<std::string> sendArg, predicateArgs;
    bool holds;
};

class PlayerCreatorPredicateTest : public Testing::PlayerWorld, public ::testing::WithParamInterface<PredicateCase> {};

TEST_P(PlayerCreatorPredicateTest, TryPredicateDecidesByNameAndArguments) {
    const PredicateCase& c = GetParam();
    // The creator needs no event lists here, because TryPredicate decides from its arguments
    // alone.
    auto* creator = world->CreateObject("PlayerCreator")->AddComponent<PlayerCreator>();
    EXPECT_EQ(creator->TryPredicate(c.predicate, c.sendArg, c.predicateArgs), c.holds);
}

// Dead holds whatever the arguments are. The two station conditions need lists of equal length
// whose texts match without regard to case, so two empty lists match. The condition's own name is
// compared with its case, so "dead" is unknown and fails, as does Interactive.
INSTANTIATE_TEST_SUITE_P(
    Predicates, PlayerCreatorPredicateTest,
    ::testing::Values(PredicateCase{"Dead", "Dead", {}, {"x"}, true},
                      PredicateCase{"AddStationSameIgnoringCase", "AddStation", {"Aim"}, {"aim"}, true},
                      PredicateCase{"AddStationOtherLength", "AddStation", {"Aim"}, {"aim", "Crouch"}, false},
                      PredicateCase{"RemoveStationOtherText", "RemoveStation", {"Aim"}, {"Crouch"}, false},
                      PredicateCase{"RemoveStationBothEmpty", "RemoveStation", {}, {}, true},
                      PredicateCase{"Interactive", "Interactive", {}, {}, false},
                      PredicateCase{"LowerCaseName", "dead", {}, {}, false}),
    [](const ::testing::TestParamInfo<PredicateCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerSpawnTest, TheDeadConditionFiresOnlyTheDeadSenders) {
    // The listener has one receiver for each sender's event, so a sender fired by mistake shows up
    // in the other count.
    PlayerCreator* listener = Creator({}, {EventReciverEditor{905, 10, {}}, EventReciverEditor{906, 10, {}}});
    PlayerCreator* spawn = Creator({EventSenderEditor{{SendEventCondition::Dead, {}}, {{905, ""}}},
                                    EventSenderEditor{{SendEventCondition::AddStation, {}}, {{906, ""}}}});
    ASSERT_EQ(spawn->sender().size(), 2u);
    // Both senders have empty arguments and differ only in their condition, so the name alone
    // picks 905 and leaves 906 alone.
    spawn->TrySendEvent(SendEventCondition::Dead, {});
    EXPECT_EQ(listener->receiver()[0]->currReceiveCount, 1);
    EXPECT_EQ(listener->receiver()[1]->currReceiveCount, 0);
    // A creator without senders does nothing.
    listener->TrySendEvent(SendEventCondition::Dead, {});
    EXPECT_EQ(listener->receiver()[0]->currReceiveCount, 1);
}

TEST_F(PlayerSpawnTest, TheCurrentPlayerIsTheStoredOneWhileItsObjectLives) {
    EXPECT_EQ(Player::player(), nullptr);
    Player* first = MakePlayer();
    EXPECT_EQ(Player::player(), first);
    world->Destroy(first->gameObject());
    // The destruction is followed by one step before the checks: by then the current player reads
    // as null and the interaction source has lost its eye point.
    Steps(1);
    EXPECT_EQ(Player::player(), nullptr);
    EXPECT_FALSE(Module::InteractionSource::Current().eyePoint);
    Player* second = MakePlayer();
    EXPECT_EQ(Player::player(), second);
    // The interaction source is checked after a step with the second player, whose eye point must
    // replace that of the destroyed one.
    Steps(1);
    EXPECT_EQ(Module::InteractionSource::Current().eyePoint, second->cameraRoot);
    EXPECT_EQ(Module::InteractionSource::Current().evCamera.Get(), eye);
}

TEST_F(PlayerSpawnTest, SightPointsAreSeenOnlyWhileTheCurrentPlayerLives) {
    auto* point = world->CreateObject("Point")->AddComponent<PlayerSensorPoint>();
    // Without a current player a sight point is not seen, although the point itself exists and is
    // enabled.
    EXPECT_FALSE(point->isSenserable());
    MakePlayer();
    EXPECT_TRUE(point->isSenserable());
    EXPECT_EQ(Module::AgentSee::GetTarget().size(), 1u);
    // Health alone decides here: no death flag is set, yet the point stops being seen.
    player->hp = 0;
    EXPECT_FALSE(point->isSenserable());
    int lost = 0;
    auto sub = point->onDisable().Subscribe([&lost](Module::ISensorTarget*) { ++lost; });
    // Disabling tells the listeners once and takes the point out of the target list, so no agent
    // keeps a point that is gone.
    point->SetEnabled(false);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(Module::AgentSee::GetTarget().empty());
}

TEST_F(PlayerSpawnTest, TheShippedModelWiresItsPartsAndTakesThePlayerLayer) {
    // The model's components are created by their registered types, so all the registrations have
    // to come before the model is instantiated.
    engine::RegisterPhysicsComponents();
    engine::RegisterUIComponents();
    engine::RegisterAnimationComponents();
    RegisterPlayerComponents();
    engine::SceneObject* o = engine::Assets::Instantiate("Assets/Bundles/Agent/Player/Player.prefab", nullptr);
    ASSERT_NE(o, nullptr);
    auto* p = o->GetComponent<Player>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(o->layer(), 8);
    ASSERT_NE(p->playerArgConfig, nullptr);
    EXPECT_TRUE(p->characterController);
    EXPECT_TRUE(p->cameraRoot);
    ASSERT_TRUE(p->cameraCtrl);
    EXPECT_NE(p->evCamera(), nullptr);
    EXPECT_TRUE(p->cameraCtrl->pCamera);
    EXPECT_EQ(p->standSensorPoints.size(), 2u);
    EXPECT_EQ(p->crouchSensorPoints.size(), 2u);
    // The sizes alone would also hold for lists of empty references, so an entry of each list is
    // checked as well.
    EXPECT_TRUE(p->standSensorPoints[1]);
    EXPECT_TRUE(p->crouchSensorPoints[0]);
    EXPECT_TRUE(p->timelineCamTrans);
    ASSERT_TRUE(p->timelineAnim);
    // The cut-scene figure must be wired but switched off, or it would show beside the player
    // during play.
    EXPECT_FALSE(p->timelineAnim->gameObject()->activeSelf());
    EXPECT_EQ(Player::player(), p);
    EXPECT_NE(p->cameraCtrl->transform()->parent(), p->cameraRoot.Get());  // the kick turns the rig's own parent
}

}  // namespace
}  // namespace Game
