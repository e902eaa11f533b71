// The shipped melee corpse with its "Slash" asset: the attack sound kept and stopped when the
// skill is broken, and the whole fight on "Chase" (closing in, the strike at the animation's
// event, the player's loss, the roar after the completed release).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SkillKit.h"
#include "SkillWorld.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "framework/actor/AgentAudio.h"
#include "framework/actor/AgentSensor.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/audio/Audio.h"
#include "framework/data/tables/AudioData.h"
#include "game/monsters/MonsterComponents.h"
#include "game/monsters/skills/MeleeSkills.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

class SlashChaseTest : public SkillWorld {
public:
    void SetUp() override {
        SkillWorld::SetUp();
        engine::RegisterBehaviourComponents();
        engine::RegisterAnimationComponents();
        engine::RegisterNavigationComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterAudioComponents();
        Module::Audio::RegisterComponents();
        Module::AgentAudio::RegisterComponents();
        Module::AgentSensor::RegisterComponents();
        Module::AnimatorCtrl::RegisterComponents();
        RegisterMonsterComponents();
        Row(26001).damage = "1";
        // The shipped attack clip (1 s, shorter than the 1.6 s swing).
        auto connection = Module::SqlConnection::Open(folder.path() / "audio.db",
                                                      Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, "test");
        auto& sounds = Module::SqlData::InitSqlData<Module::AudioData>(
            "audio.db", Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, connection);
        auto row = std::make_shared<Module::AudioData>();
        row->name = "dunbing_attact";
        row->path = "Audio/dunbing_attact.clip";
        sounds.tableList().push_back(row);
    }

    // The shipped corpse at `at` facing +z, created and born.
    MeleeCorpse* Corpse(engine::Vector3 at) {
        engine::SceneObject* o = engine::Assets::Instantiate("Assets/Bundles/Monster/MeleeCorpse/MeleeCorpse.prefab", nullptr);
        auto* m = o ? o->GetComponent<MeleeCorpse>() : nullptr;
        if (!m) return nullptr;
        o->transform()->SetPosition(at);
        m->OnCreat();
        m->Born();
        Steps(1);
        return m;
    }

    static Slash* SlashOf(Monster& m) {
        const auto& skills = m.skillCtrl()->allSkill();
        return skills.empty() ? nullptr : dynamic_cast<Slash*>(skills.front().get());
    }
};

TEST_F(SlashChaseTest, TheCorpsesLevelCarriesItsSlashAtTheAttackPoint) {
    MakeSeenPlayer({10, 0.1f, 6.5f});
    MeleeCorpse* m = Corpse({10, 0, 5});
    ASSERT_NE(m, nullptr);
    Slash* slash = SlashOf(*m);
    ASSERT_NE(slash, nullptr);
    EXPECT_FLOAT_EQ(slash->maxDistance, 2.2f);
    EXPECT_EQ(slash->damagePoint(), m->attackPoint.Get());
    EXPECT_FLOAT_EQ(slash->stopMoveDistance(), 2.2f);
}

// A broken Slash stops its attack sound; a completed one lets it play out.
struct SoundCase {
    const char* name;
    bool broken;
};

class SlashSoundTest : public SlashChaseTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SlashSoundTest, TheAttackSoundIsStoppedOnlyByABreak) {
    MakeSeenPlayer({10, 0.1f, 6.5f});
    MeleeCorpse* m = Corpse({10, 0, 5});
    ASSERT_NE(m, nullptr);
    Slash* slash = SlashOf(*m);
    ASSERT_NE(slash, nullptr);
    m->Chase();
    ASSERT_TRUE(RunUntil([&] { return SkillWorld::Running(*m) == slash; }));
    const Module::AudioPlayPtr sound = slash->attaudio;
    ASSERT_NE(sound, nullptr);
    std::vector<bool> stops;
    const Module::Subscription watch = sound->onStop.Subscribe([&](bool complete) { stops.push_back(complete); });
    Seconds(0.3f);
    ASSERT_FALSE(sound->stopped());
    if (GetParam().broken) {
        m->BreakAction();
        EXPECT_EQ(SkillWorld::Running(*m), nullptr);
        EXPECT_FALSE(m->ContainStation(S::Roar));
        EXPECT_TRUE(sound->stopped());
        EXPECT_EQ(stops, std::vector<bool>{false});
        EXPECT_EQ(slash->attaudio, nullptr);
    } else {
        ASSERT_TRUE(RunUntil([&] { return SkillWorld::Running(*m) == nullptr; }));
        EXPECT_TRUE(m->ContainStation(S::Roar));  // completed after its hit
        // The skill still holds its sound and never cut it (a clip ending on its own is complete).
        EXPECT_EQ(slash->attaudio, sound);
        EXPECT_TRUE(std::none_of(stops.begin(), stops.end(), [](bool complete) { return !complete; }));
    }
}

INSTANTIATE_TEST_SUITE_P(MonsterSkills, SlashSoundTest, ::testing::Values(SoundCase{"Broken", true}, SoundCase{"Completed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlashChaseTest, OnChaseTheCorpseClosesInStrikesAtTheEventAndRoars) {
    HitLog log;
    MakeSeenPlayer({10, 0.1f, 11});
    MeleeCorpse* m = Corpse({10, 0, 5});
    ASSERT_NE(m, nullptr);
    m->Chase();
    ASSERT_EQ(m->behaviorCtrl()->currBT()->name(), "Chase");
    Slash* slash = SlashOf(*m);
    ASSERT_NE(slash, nullptr);
    EXPECT_FALSE(slash->isReadyRelease());

    // It walks until the player is within the window, then releases.
    ASSERT_TRUE(RunUntil([&] { return SkillWorld::Running(*m) != nullptr; }));
    EXPECT_LE(m->toPlayerDistance, slash->maxDistance);
    EXPECT_GT(m->transform()->position().z, 5.5f);
    EXPECT_TRUE(m->ContainStation(S::Attack));
    EXPECT_FLOAT_EQ(player->hp, 100);

    // The strike lands at the animation's event.
    ASSERT_TRUE(RunUntil([&] { return !log.hits.empty(); }));
    EXPECT_EQ(SkillWorld::Running(*m), slash);
    EXPECT_FLOAT_EQ(player->hp, 90);
    ASSERT_EQ(log.hits.size(), 1u);
    EXPECT_EQ(log.hits[0].skill, "Slash");
    EXPECT_FLOAT_EQ(log.hits[0].damage, 10);
    EXPECT_FALSE(m->ContainStation(S::Roar));

    // The completed release after the hit ends in a roar.
    ASSERT_TRUE(RunUntil([&] { return SkillWorld::Running(*m) == nullptr; }));
    EXPECT_TRUE(m->ContainStation(S::Roar));
    EXPECT_FALSE(m->ContainStation(S::Attack));
    EXPECT_EQ(log.hits.size(), 1u);
}

}  // namespace
}  // namespace Game::Testing
