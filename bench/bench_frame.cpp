// The whole frame of the first level, headless, loaded as the runner loads it (the repository's
// content, the build's packaged databases, a fresh data folder, the headless native side, the
// shipped tutorials). Play starts at once: every tutorial is stored as done and the opening
// story's preference is set before the level is entered. The player stands in the chamber with
// the HUD open, and 0, 10 or 30 melee corpses, born through
// spawners of the level, fight it. The player's health is raised so that nobody dies; nobody
// fires. One iteration is one steady World::Step(1/30).
//
// Goal: t30 - t0 <= 1.3 * 3 * (t10 - t0): the cost per monster at 30 stays within 1.3x of that
// at 10 (nothing quadratic in perception, avoidance or pathing). Each run reports the allocations
// (a counting operator new) and the ray queries per frame; BM_FrameProfile/10 and /30 split the
// frame by phase, system-tick slot and battle system (the frame profile, on for those runs only).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BenchFolders.h"
#include "CountingNew.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/native/NativeSide.h"
#include "engine/physics/PhysicsScene.h"
#include "framework/core/ContentSettings.h"
#include "framework/core/LocalFileMgr.h"
#include "game/GameBoot.h"
#include "game/level/BattleController.h"
#include "game/level/BattleProcedure.h"
#include "game/level/Mission.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCreator.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/progression/Teaching.h"
#include "game/progression/TeachingKinds.h"
#include "game/progression/TeachingManager.h"
#include "game/shell/GamePlay.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int32_t kMission = 17001;
constexpr int32_t kTemplateSpawner = 201;  // the chamber's corpse

std::filesystem::path RepositoryContent() {
    for (std::filesystem::path dir = BenchFolders::ProgramFolder(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::exists(dir / "content" / "settings.json")) return dir / "content";
    return "content";
}

// The level, entered once per process, and the corpses added for the largest count asked so far.
class Level {
public:
    static Level& Get() {
        static Level level;
        return level;
    }

    // Exactly `count` extra corpses fight the player (more are made when needed, the rest hidden).
    bool Fighting(size_t count) {
        while (m_extra.size() < count && Spawn()) {
        }
        if (m_extra.size() < count) return false;
        for (size_t i = 0; i < m_extra.size(); ++i)
            if (engine::SceneObject* o = m_extra[i].Get()) o->SetActive(i < count);
        for (int i = 0; i < 30; ++i) Step();  // the new ones settle into the fight
        return true;
    }

    void Step() {
        if (Game::Player* player = Game::Player::player()) player->hp = player->maxHp;  // nobody dies
        m_world->Step(kFrame);
    }

    bool ready() const { return m_ready; }
    int64_t rays() const { return m_world->physics().queryCount(); }

private:
    Level() {
        const std::filesystem::path content = RepositoryContent();
        engine::Paths::SetContent(content);
        engine::Paths::SetPackagedData(BenchFolders::ProgramFolder().parent_path() / "packaged");
        engine::Paths::SetPersistentData(BenchFolders::MakeTemporaryFolder("tombframe"));
        Module::ContentSettings::SetFile(content / "settings.json");
        m_world = std::make_unique<engine::World>();
        engine::NativeSide::Install();
        // As the runner's developer entry: the level where the main menu would open, after a
        // player who has done every tutorial and seen the opening story.
        Game::GamePlay::mainUIStandIn() = [] {
            for (const auto& [name, lesson] : Game::TeachingManager::teachingDic())
                if (!lesson->IsComplete()) lesson->EndTeaching();
            Module::LocalFileMgr::SetInt(Game::PlayerCtrl::SuxingKey, 0);
            Game::BattleController::Instance().EnterBattle(Game::Mission::Find(kMission), Game::EnterNodeType::Restart);
        };
        Game::RegisterTeachingKinds();
        Game::GameBoot::Launch();
        for (int i = 0; i < 3000 && !Started(); ++i) m_world->Step(kFrame);
        if (!Started()) return;
        Game::Player* player = Game::Player::player();
        if (!player) return;
        player->maxHp = 1e9f;
        player->hp = player->maxHp;
        // The chamber, a few steps from its corpse.
        player->transform()->SetPosition({0, 0.08f, 17});
        for (int i = 0; i < 60; ++i) Step();
        m_ready = true;
    }

    static bool Started() {
        if (!Game::BattleController::HasInstance()) return false;
        const Game::BattleProcedure* run = Game::BattleController::Instance().ctrlProcedure();
        return run && run->isStartFight;
    }

    // One more corpse through a new spawner beside the chamber's: born, listed, fighting.
    bool Spawn() {
        Game::MonsterCreator* model = nullptr;
        for (Game::MonsterCreator* c : Game::MonsterCreator::creatList())
            if (c->id == kTemplateSpawner) model = c;
        Game::MonsterCtrl* monsters = Game::MonsterCtrl::Current();
        Game::BattleProcedure* run = Game::BattleController::Instance().ctrlProcedure();
        if (!model || !monsters || !run || !run->currentNode) return false;
        const size_t n = m_extra.size();
        engine::SceneObject* at = m_world->CreateObject("bench" + std::to_string(n), model->transform()->parent());
        at->transform()->SetPosition({-6.0f + static_cast<float>(n % 6) * 2.4f, 0, 20.0f + static_cast<float>(n / 6) * 2.0f});
        auto* spawner = at->AddComponent<Game::MonsterCreator>();
        spawner->id = 9000 + static_cast<int32_t>(n);
        spawner->modeName = model->modeName;
        spawner->levelEditor = model->levelEditor;
        spawner->save = false;
        bool born = false;
        spawner->OnNodeEnter(run->currentNode, [monsters, &born](Game::Monster* m) {
            if (!m) return;
            monsters->AddMonster(m);
            m->SwitchFightState(Game::FightState::Fight);
            born = true;
        });
        for (int i = 0; i < 10 && !born; ++i) Step();
        if (!born) return false;
        m_extra.emplace_back(at);
        return true;
    }

    std::unique_ptr<engine::World> m_world;
    std::vector<engine::Ref<engine::SceneObject>> m_extra;
    bool m_ready = false;
};

void BM_Frame(benchmark::State& state) {
    Level& level = Level::Get();
    if (!level.ready() || !level.Fighting(static_cast<size_t>(state.range(0)))) {
        state.SkipWithError("the first level did not start");
        return;
    }
    const size_t before = g_allocations;
    const int64_t raysBefore = level.rays();
    for (auto _ : state) level.Step();
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["rays"] = benchmark::Counter(static_cast<double>(level.rays() - raysBefore), benchmark::Counter::kAvgIterations);
}
// The fight changes as it goes on (the corpses close in on the player and crowd), so every run
// times the same stretch of it: a fixed number of frames per count, in the same order.
constexpr int64_t kTimedFrames = 900;  // 30 s of play
BENCHMARK(BM_Frame)->Arg(0)->Arg(10)->Arg(30)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// The frame at 10 and 30 corpses split by part: each part's share of the frame, microseconds a frame.
void BM_FrameProfile(benchmark::State& state) {
    Level& level = Level::Get();
    if (!level.ready() || !level.Fighting(static_cast<size_t>(state.range(0)))) {
        state.SkipWithError("the first level did not start");
        return;
    }
    engine::FrameProfile::Clear();
    engine::FrameProfile::SetEnabled(true);
    int64_t frames = 0;
    for (auto _ : state) {
        level.Step();
        ++frames;
    }
    engine::FrameProfile::SetEnabled(false);
    for (const engine::FrameProfile::Part& part : engine::FrameProfile::Parts())
        state.counters[part.name] = static_cast<double>(part.nanoseconds) / 1000.0 / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_FrameProfile)->Arg(10)->Arg(30)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
