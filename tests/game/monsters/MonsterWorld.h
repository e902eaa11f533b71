#pragma once
// A world for the monsters' tests: the player's test world (shipped layers, floor, timers,
// a player built in code) plus six standing sight points on the player, a nav floor
// (x 0..20, z 0..20) with an island no path reaches (x 30..35, z 0..5), the monsters' data row
// 27001 in a table of its own, the shipped trees and tasks, and melee corpses built in code
// with a head eye, an ear, a navigation agent and a tree runner.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../player/PlayerWorld.h"
#include "TempFolder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/behaviour/ExternalBehaviorTree.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/navigation/NavTestMeshes.h"
#include "engine/tween/Tweens.h"
#include "framework/actor/AgentBehaviorTree.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/NavMoveCtrl.h"
#include "framework/data/SqlConnection.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "framework/events/EventCenter.h"
#include "game/monsters/BTTasks.h"
#include "game/monsters/MonsterKinds.h"

namespace Game::Testing {

class MonsterWorld : public PlayerWorld {
public:
    static constexpr int32_t MonsterLayer = 11;

    void SetUp() override {
        PlayerWorld::SetUp();
        Module::SqlData::Reset();
        auto connection = Module::SqlConnection::Open(folder.path() / "config.db",
                                                      Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, "test");
        table = &Module::SqlData::InitSqlData<Module::MonsterData>(
            "config.db", Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, connection);
        auto row = std::make_shared<Module::MonsterData>();
        row->ID = 27001;
        row->hp = 120;
        row->att = 10;
        row->moveSpeed = 2.5f;
        row->rotateSpeed = 120;
        row->visualRange = 90;
        row->visualDistance = 15;
        row->roarRange = 10;
        row->paralysisTime = 1;
        row->xunTime = 3;
        table->tableList().push_back(row);
        engine::RegisterBehaviourComponents();
        Module::AgentBehaviorTree::RegisterReader();
        RegisterMonsterTasks();
        world->navigation().AddData(engine::testing::RectMesh().Add(0, 0, 20, 20).Add(30, 0, 35, 5).Build());
    }

    void TearDown() override {
        PlayerWorld::TearDown();
        engine::ExternalBehaviorTree::SetReader(nullptr);
        engine::TaskRegistry::Reset();
        engine::ComponentRegistry::Reset();
        Module::SqlData::Reset();
    }

    // The shipped tree of that name.
    static std::shared_ptr<Module::AgentBehaviorTree> Tree(const std::string& name) {
        return engine::Assets::Load<Module::AgentBehaviorTree>("Assets/Bundles/Monster/Trees/" + name + ".tree");
    }

    // A level record on row 27001: born and reset as given, patrol over `points`.
    static MonsterLeveEditor Level(BornStation born = {}, BornStation reset = {}) {
        MonsterLeveEditor level;
        level.dataId = 27001;
        level.bornStation = std::move(born);
        level.resetStation = std::move(reset);
        return level;
    }

    // A point object at `at` facing +z.
    engine::Ref<engine::Transform> Point(const std::string& name, engine::Vector3 at) {
        engine::SceneObject* o = world->CreateObject(name);
        o->transform()->SetPosition(at);
        return engine::Ref<engine::Transform>(o->transform());
    }

    // A melee corpse at `at` facing +z with the fighting models' trees, created (not born).
    template <class T = MeleeCorpse>
    T* MakeMonster(engine::Vector3 at, MonsterLeveEditor level = Level(), const std::function<void(T&)>& beforeCreation = {}) {
        engine::SceneObject* o = world->CreateObject("MeleeCorpse");
        o->SetLayer(MonsterLayer);
        o->transform()->SetPosition(at);
        engine::SceneObject* head = world->CreateObject("Head", o->transform());
        head->transform()->SetLocalPosition({0, 1.6f, 0});
        auto* eye = head->AddComponent<Module::AgentSee>();
        eye->layerMask = 1u << WallLayer;
        auto* ear = head->AddComponent<Module::AgentHear>();
        ear->hearRange = 5;
        engine::SceneObject* ass = world->CreateObject("assPoint", o->transform());
        ass->transform()->SetLocalPosition({0, 1.2f, 0});
        auto* agent = Module::NavMoveCtrl::EditorInit(*o);
        auto* runner = Module::BehaviorCtrl::EditorInit(*o);
        T* m = o->AddComponent<T>();
        m->eye = engine::Ref<Module::AgentSee>(eye);
        m->ear = engine::Ref<Module::AgentHear>(ear);
        m->_navmesh = engine::Ref<engine::NavMeshAgent>(agent);
        m->_behaviorTree = engine::Ref<engine::BehaviorTree>(runner);
        m->assPoint = engine::Ref<engine::Transform>(ass->transform());
        m->behaviorTree = {Tree("Idle"), Tree("Parallel"), Tree("Chase"), Tree("CheckTarget"), Tree("Escape")};
        m->defaultLevel = {std::move(level)};
        if (beforeCreation) beforeCreation(*m);
        m->OnCreat();
        return m;
    }

    // A player at `at` with six standing sight points at heights 0.2 .. 1.7.
    Player* MakeSeenPlayer(engine::Vector3 at) {
        Player* p = MakePlayer(at);
        for (int i = 0; i < 6; ++i) {
            engine::SceneObject* o = world->CreateObject("Sight" + std::to_string(i), p->standSensors.Get());
            o->transform()->SetLocalPosition({0, 0.2f + 0.3f * static_cast<float>(i), 0});
            p->standSensorPoints.push_back(engine::Ref<PlayerSensorPoint>(o->AddComponent<PlayerSensorPoint>()));
        }
        return p;
    }

    tomb::testing::TempFolder folder{"tombmonsters"};
    Module::SqlService<Module::MonsterData>* table = nullptr;
};

}  // namespace Game::Testing
