// The shipped melee corpse: its model, animator set-up and trees load, and it fights with them.
#include <gtest/gtest.h>

#include "MonsterWorld.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "framework/actor/AgentAudio.h"
#include "framework/actor/AgentSensor.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/audio/Audio.h"
#include "engine/audio/AudioComponents.h"
#include "game/monsters/MonsterComponents.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

// Instantiates the real bundle prefab instead of building a monster in code, so the component
// types it may name are registered in SetUp, before a test loads it. The base SetUp comes first
// because it provides the world these tests step.
class MeleeCorpsePrefabTest : public MonsterWorld {
public:
    void SetUp() override {
        MonsterWorld::SetUp();
        // Emptied before the behaviour components register again, so tasks left by an earlier test
        // do not mix with this one's.
        engine::TaskRegistry::Reset();
        engine::RegisterBehaviourComponents();
        engine::RegisterAnimationComponents();
        engine::RegisterNavigationComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterAudioComponents();
        engine::RegisterRenderComponents();
        Module::Audio::RegisterComponents();
        Module::AgentAudio::RegisterComponents();
        Module::AgentSensor::RegisterComponents();
        Module::AnimatorCtrl::RegisterComponents();
        RegisterMonsterComponents();
    }
};

TEST_F(MeleeCorpsePrefabTest, TheModelLoadsWithItsTreesKeysSoundsAndPoints) {
    engine::SceneObject* o = engine::Assets::Instantiate("Assets/Bundles/Monster/MeleeCorpse/MeleeCorpse.prefab", nullptr);
    ASSERT_NE(o, nullptr);
    auto* m = o->GetComponent<MeleeCorpse>();
    ASSERT_NE(m, nullptr);
    // Asserted, not expected: the indexing of entries 0 and 3 below needs all four trees.
    ASSERT_EQ(m->behaviorTree.size(), 4u);
    EXPECT_EQ(m->behaviorTree[0]->name(), "Idle");
    EXPECT_EQ(m->behaviorTree[3]->name(), "CheckTarget");
    EXPECT_EQ(m->animationKey.size(), 14u);
    ASSERT_EQ(m->_agentAudio.size(), 3u);
    EXPECT_NE(m->GetAudio("Foot"), nullptr);
    EXPECT_TRUE(m->eye);
    EXPECT_TRUE(m->assPoint);
    // The effect object must exist but start hidden.
    EXPECT_FALSE(m->fireEff->activeSelf());
    ASSERT_EQ(m->defaultLevel.size(), 1u);
    EXPECT_EQ(m->defaultLevel[0].dataId, 27001);
    o->transform()->SetPosition({10, 0, 5});
    // The prefab did not come through MakeMonster, so the test takes the two start steps itself:
    // creation, then birth.
    m->OnCreat();
    m->Born();
    EXPECT_TRUE(m->isAlive());
    EXPECT_FLOAT_EQ(m->hp(), 120);
    // One frame lets the tree runner settle; of the four trees, Idle must be the current one.
    Steps(1);
    EXPECT_EQ(m->behaviorCtrl()->currBT()->name(), "Idle");
}

TEST_F(MeleeCorpsePrefabTest, TheAlarmPlaysOnTheBaseLayerAndEndsWithIt) {
    engine::SceneObject* o = engine::Assets::Instantiate("Assets/Bundles/Monster/MeleeCorpse/MeleeCorpse.prefab", nullptr);
    auto* m = o->GetComponent<MeleeCorpse>();
    ASSERT_NE(m, nullptr);
    o->transform()->SetPosition({10, 0, 5});
    m->OnCreat();
    m->Born();
    Steps(1);
    EXPECT_TRUE(m->Alarm());
    EXPECT_TRUE(m->ContainStation(S::Alarm));
    // The flag from the first call is still up, so a second alarm is refused while the first one
    // plays.
    EXPECT_FALSE(m->Alarm());
    // Two seconds outlast the alarm animation, and nothing but its end takes the flag down here.
    Seconds(2);
    EXPECT_FALSE(m->ContainStation(S::Alarm));
}

}  // namespace
}  // namespace Game::Testing
