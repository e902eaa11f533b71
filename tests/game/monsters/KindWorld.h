#pragma once
// A world for the kinds' and the ranged skills' tests: the projectiles' world plus a skill table
// with a row for every kind id (cd 0, damage "1_1.5_2", hurt type 3), the skill kinds registered
// (the real ones and stand-ins whose readiness a test sets, under the kept names), and fighters of
// any kind built in code on their shipped animator set-up with the event relay, "Head", "Attack"
// and "Foot" sound channels and the kind's points as children.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProjectileWorld.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "framework/actor/AgentAudio.h"
#include "framework/actor/AnimationCallback.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/actor/SkillRegistry.h"
#include "game/monsters/skills/MonsterSkill.h"
#include "game/monsters/skills/MonsterSkillComponents.h"
#include "game/monsters/skills/RangedSkillComponents.h"
#include "game/monsters/skills/RangedSkills.h"

namespace Game::Testing {

// A kind whose readiness the test sets (and the toolkit's: active and Ready).
class ProbeSkill : public MonsterSkill {
public:
    bool ready = true;
    float stopMoveDistance() const override { return 0; }
    int32_t dbId() const override { return 26001; }
    bool isReadyRelease() const override { return ready && SkillReady(); }
};
template <int N>
class Probe final : public ProbeSkill {};

// A monster of kind T whose sight of the player a test sets.
template <class T>
class Seeing : public T {
public:
    bool sees = true;
    bool isSeePlayer() const override { return sees && this->isAlive(); }
};

class KindWorld : public ProjectileWorld {
public:
    void SetUp() override {
        ProjectileWorld::SetUp();
        auto connection = Module::SqlConnection::Open(folder.path() / "skills.db",
                                                      Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, "test");
        skillTable = &Module::SqlData::InitSqlData<Module::MonsterSkillData>(
            "skills.db", Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, connection);
        for (int32_t id = 26001; id <= 26022; ++id) {
            auto row = std::make_shared<Module::MonsterSkillData>();
            row->ID = id;
            row->weight = 10;
            row->damage = "1_1.5_2";
            row->iconHurt = 3;
            skillTable->tableList().push_back(row);
        }
        engine::RegisterAnimationComponents();
        Module::AgentAudio::RegisterComponents();
        Module::SkillRegistry::Reset();
        RegisterRangedSkills();
        random = std::make_shared<engine::ScriptedRandom>();
        engine::Random::SetSource(random);
    }

    void TearDown() override {
        engine::Random::SetSource(nullptr);
        ProjectileWorld::TearDown();
        Module::SkillRegistry::Reset();
    }

    // Registers stand-ins under the kept names (once per test).
    template <int N>
    static void ProbeAs(const char* name) {
        Module::SkillRegistry::Register<Probe<N>>(name);
    }

    // A fighter of kind M at `at` facing +z with `skills`, on its shipped animator set-up,
    // created and born (`prepare` runs before creation).
    template <class M>
    M* Fighter(const std::string& kind, engine::Vector3 at, std::vector<std::shared_ptr<Module::Skill>> skills,
               const std::function<void(M&)>& prepare = {}) {
        MonsterLeveEditor level = Level();
        level.skills = std::move(skills);
        M* m = MakeMonster<M>(at, level, [&](M& monster) {
            engine::SceneObject* o = monster.gameObject();
            auto* animator = o->AddComponent<engine::Animator>();
            animator->SetController(engine::Assets::Load<engine::AnimatorController>("Assets/Bundles/Monster/" + kind + "/" + kind + ".controller"));
            monster._animator = engine::Ref<engine::Animator>(animator);
            o->AddComponent<Module::AnimationCallback>();
            for (const char* channel : {"Head", "Attack", "Foot"}) {
                engine::SceneObject* c = world->CreateObject(channel, o->transform());
                c->AddComponent<engine::AudioSource>();
                auto* audio = c->AddComponent<Module::AgentAudio>();
                audio->key = channel;
                monster._agentAudio.push_back(engine::Ref<Module::AgentAudio>(audio));
            }
            if (prepare) prepare(monster);
        });
        m->Born();
        return m;
    }

    // A child object of the monster at a local position.
    engine::Ref<engine::Transform> Child(Monster& m, const std::string& name, engine::Vector3 local, bool active = true) {
        engine::SceneObject* o = world->CreateObject(name, m.transform().Get());
        o->transform()->SetLocalPosition(local);
        o->SetActive(active);
        return engine::Ref<engine::Transform>(o->transform());
    }

    // The loaded skill of that kind name as T.
    template <class T>
    static T* Skill(Monster& m, std::string_view name) {
        return dynamic_cast<T*>((*m.skillCtrl())[name]);
    }

    // The name of the skill the monster offers, or "".
    static std::string Offered(Monster& m) {
        Module::IActiveSkill* s = m.RefreshReadySkill();
        return s ? s->name() : std::string();
    }

    // The player placed `distance` ahead of the monster.
    void PlaceAhead(Monster& m, float distance) {
        player->transform()->SetPosition(m.transform()->position() + m.transform()->forward() * distance);
        Steps(1);
    }

    Module::SqlService<Module::MonsterSkillData>* skillTable = nullptr;
    std::shared_ptr<engine::ScriptedRandom> random;
};

}  // namespace Game::Testing
