#pragma once
// A world for the monster skills' tests: the monsters' world (player's test world, nav floor,
// row 27001 with attack 10, the shipped trees and tasks) plus a MonsterSkillData table with a row
// for every kind id (cd 0, damage "1_1.5_2", hurt type 3 unless a test changes it), the skill
// kinds registered, and fighters built in code with an animator on the given controller, the
// event relay, and every damage point of the kinds as children ("attackPoint" 1.5 ahead).
#include <memory>
#include <string>
#include <vector>

#include "../MonsterWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "framework/actor/AnimationCallback.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/actor/SkillRegistry.h"
#include "game/monsters/skills/MonsterSkillComponents.h"

namespace Game::Testing {

class SkillWorld : public MonsterWorld {
public:
    static constexpr const char* MeleeController = "Assets/Bundles/Monster/MeleeCorpse/MeleeCorpse.controller";
    static constexpr const char* KindsController = "Assets/Bundles/Monster/Skills/SkillAnimations.controller";

    void SetUp() override {
        MonsterWorld::SetUp();
        auto connection = Module::SqlConnection::Open(folder.path() / "skills.db",
                                                      Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, "test");
        skillTable = &Module::SqlData::InitSqlData<Module::MonsterSkillData>(
            "skills.db", Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, connection);
        for (int32_t id = 26001; id <= 26022; ++id) {
            auto row = std::make_shared<Module::MonsterSkillData>();
            row->ID = id;
            row->weight = 10;
            row->cd = 0;
            row->damage = "1_1.5_2";
            row->iconHurt = 3;
            skillTable->tableList().push_back(row);
        }
        Module::SkillRegistry::Reset();
        engine::ComponentRegistry::Reset();
        RegisterMonsterSkills();
    }

    void TearDown() override {
        MonsterWorld::TearDown();
        Module::SkillRegistry::Reset();
    }

    // The row of that kind id.
    Module::MonsterSkillData& Row(int32_t id) {
        for (auto& row : skillTable->tableList())
            if (row->ID == id) return *row;
        throw std::out_of_range("no row");
    }

    // A skill asset of kind T, configured by `set`.
    template <class T>
    static std::shared_ptr<T> Asset(const std::function<void(T&)>& set = {}) {
        auto skill = std::make_shared<T>();
        if (set) set(*skill);
        return skill;
    }

    // A fighter of kind M at `at` facing +z with `skills`, an animator on `controller` (its roar
    // key on "roar" or "Melee_roar"), `extra` run before its creation, created, born and (when
    // asked) in Fight.
    template <class M = MeleeCorpse>
    M* MakeFighter(engine::Vector3 at, std::vector<std::shared_ptr<Module::Skill>> skills,
                   const std::string& controller = MeleeController, bool fight = true, const std::function<void(M&)>& extra = {}) {
        MonsterLeveEditor level = Level();
        level.skills = std::move(skills);
        M* m = MakeMonster<M>(at, level, [&](M& monster) {
            engine::SceneObject* o = monster.gameObject();
            auto* animator = o->AddComponent<engine::Animator>();
            animator->SetController(engine::Assets::Load<engine::AnimatorController>(controller));
            monster._animator = engine::Ref<engine::Animator>(animator);
            monster.animationKey = {{"roar", controller == MeleeController ? "Melee_roar" : "roar"}};
            o->AddComponent<Module::AnimationCallback>();
            AddPoints(monster);
            if (extra) extra(monster);
        });
        m->Born();
        if (fight) m->SwitchFightState(FightState::Fight);
        return m;
    }

    // A child point of the monster at a local position.
    engine::Ref<engine::Transform> Child(Monster& m, const std::string& path, engine::Vector3 local) {
        engine::Transform* parent = m.transform().Get();
        std::string rest = path;
        for (size_t cut = rest.find('/'); cut != std::string::npos; cut = rest.find('/')) {
            const std::string name = rest.substr(0, cut);
            engine::Transform* next = parent->Find(name);
            parent = next ? next : world->CreateObject(name, parent)->transform();
            rest = rest.substr(cut + 1);
        }
        engine::SceneObject* o = world->CreateObject(rest, parent);
        o->transform()->SetLocalPosition(local);
        return engine::Ref<engine::Transform>(o->transform());
    }

    // The player placed `distance` ahead of the monster (feet at its height).
    void PlaceAhead(Monster& m, float distance) {
        const engine::Vector3 at = m.transform()->position() + m.transform()->forward() * distance;
        player->transform()->SetPosition(at);
    }

    // Frames until `done` holds (at most `limit`); whether it did.
    template <class F>
    bool RunUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }

    // The running skill of the monster, or null.
    static Module::IActiveSkill* Running(Monster& m) { return m.skillCtrl()->currActive(); }

    Module::SqlService<Module::MonsterSkillData>* skillTable = nullptr;

private:
    template <class M>
    void AddPoints(M& monster) {
        const engine::Vector3 ahead{0, 1, 1.5f};
        if constexpr (std::is_base_of_v<MeleeCorpse, M>) monster.attackPoint = Child(monster, "attackPoint", ahead);
        if constexpr (std::is_base_of_v<RemoteCorpse, M>) monster.boxPoint = Child(monster, "boxPoint", ahead);
        if constexpr (std::is_base_of_v<MummyMonster, M>) monster.clawPoint = Child(monster, "clawPoint", ahead);
        if constexpr (std::is_base_of_v<Gnolls, M>) monster.attackBounds = Child(monster, "attackBounds", ahead);
        if constexpr (std::is_base_of_v<Pharaonic, M>) {
            monster.stabPoint = Child(monster, "stabPoint", ahead);
            monster.continuePoint = Child(monster, "continuePoint", ahead);
            monster.lunjiPoint = Child(monster, "lunjiPoint", {0, 1, 0});
        }
    }
};

}  // namespace Game::Testing
