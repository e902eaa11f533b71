// A frame of the first level with the HUD open, both sticks dragged and the main fire button held
// through the event system, ten interaction prompts and twenty calm monsters that can be killed
// from behind on screen, against the same frame with the HUD hidden and no pointer down, in one
// run over the same booted level. Goal: the HUD's frame under 1.25x of the bare one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/UIDriver.h"
#include "framework/core/ContentSettings.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/ui/IInteractiveTarget.h"
#include "framework/ui/InterActiveStyle.h"
#include "framework/ui/LookPoint.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIObject.h"
#include "game/GameBoot.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterKinds.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/screens/GameUI.h"
#include "BenchFolders.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kPrompts = 10;
constexpr int kMonsters = 20;

std::filesystem::path RepositoryContent() {
    for (std::filesystem::path dir = BenchFolders::ProgramFolder(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::exists(dir / "content" / "settings.json")) return dir / "content";
    return {};
}

// What a prompt points at: always usable, doing nothing.
class Handle final : public Module::IInteractiveTarget {
public:
    bool CanInteractive() const override { return true; }
    bool Interactive() override { return false; }
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Handle; }
    std::string tips() const override { return {}; }
    std::string interactiveTips() const override { return {}; }
};

// The game booted as the runner boots it, in the first level's run with its HUD open.
struct Level {
    Level() {
        const std::filesystem::path content = RepositoryContent();
        engine::Paths::SetPersistentData(BenchFolders::MakeTemporaryFolder("tombhud"));
        engine::Paths::SetContent(content);
        engine::Paths::SetPackagedData(BenchFolders::ProgramFolder().parent_path() / "packaged");
        Module::ContentSettings::SetFile(content / "settings.json");
        world = std::make_unique<engine::World>();
        engine::NativeSide::Install();
        opened = Module::EventCenter::Subscribe(Module::FrameworkEventKey::Event_OpenUI, [this](const std::string& w) {
            if (w == "OpenAppUI") booted = true;
        });
        Game::GameBoot::Launch();
        ok = Until([this] { return booted && !Module::UICommpont::isFreezed() && !Module::UIController::Instance().isBusy; });
        Game::BattleController& run = Game::BattleController::Instance();
        run.EnterBattle(Game::Mission::Find(17001), Game::EnterNodeType::Restart);
        ok = ok && Until([&run] { return run.ctrlProcedure() && run.ctrlProcedure()->isStartFight && Hud() && !Module::UIController::Instance().isBusy; });
        if (!ok) return;
        Frames(2);
        Game::PlayerCtrl* players = Game::BattleController::GetCtrl<Game::PlayerCtrl>();
        player = players ? players->player.Get() : nullptr;
        ok = player && player->evCamera();
        if (!ok) return;
        AddMonsters();
        AddPrompts();
        Frames(5);  // perceived, prompts loaded
    }
    ~Level() {
        if (Game::BattleController::HasInstance()) Game::BattleController::Instance().Dispose();
        world.reset();
    }
    static Game::GameUI* Hud() {
        auto record = Module::UIController::Instance().Get(Game::GameUI::WindowName);
        return record ? dynamic_cast<Game::GameUI*>(record->viewBase()) : nullptr;
    }
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 1800 && !done(); ++i) world->Step(kFrame);
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }
    // Calm monsters a few metres ahead of the eye, their backs to the player.
    void AddMonsters() {
        Game::MonsterCtrl* monsters = Game::BattleController::GetCtrl<Game::MonsterCtrl>();
        const engine::Transform* eye = player->evCamera()->transform();
        for (int i = 0; i < kMonsters; ++i) {
            engine::SceneObject* o = world->CreateObject("BenchMonster");
            o->SetLayer(11);
            const float x = static_cast<float>(i % 5 - 2) * 0.9f;
            const float z = 3.0f + static_cast<float>(i / 5);
            engine::Vector3 at = eye->position() + eye->forward() * z + eye->right() * x;
            at.y = player->transform()->position().y;
            o->transform()->SetPosition(at);
            o->transform()->SetRotation(player->transform()->rotation());
            engine::SceneObject* ass = world->CreateObject("assPoint", o->transform());
            ass->transform()->SetLocalPosition({0, 1.2f, 0});
            auto* m = o->AddComponent<Game::MeleeCorpse>();
            m->assPoint = engine::Ref<engine::Transform>(ass->transform());
            m->initStation(Module::InitStation::Normal);
            if (monsters) monsters->exitMonster.emplace_back(m);
        }
    }
    // Interaction points held two metres ahead of the eye (they turn with it), each with its prompt.
    void AddPrompts() {
        engine::Transform* eye = player->evCamera()->transform();
        for (int i = 0; i < kPrompts; ++i) {
            engine::SceneObject* o = world->CreateObject("BenchPoint", eye);
            o->transform()->SetLocalPosition({static_cast<float>(i) * 0.2f - 0.9f, 0, 2});
            o->AddComponent<Module::LookPoint>()->target = &handle;
        }
    }
    // The screen centre of the HUD object at `path` (below the view).
    static engine::Vector2 At(const char* path) {
        return engine::UIDriver::ScreenPosition(std::string("UIRoot/Canvas/Windows/GameUI/") + path).value_or(engine::Vector2{});
    }

    Handle handle;
    std::unique_ptr<engine::World> world;
    Module::Subscription opened;
    Game::Player* player = nullptr;
    bool booted = false;
    bool ok = false;
};

Level& TheLevel() {
    static Level level;
    return level;
}

void BM_LevelFrameHudClosed(benchmark::State& state) {
    Level& level = TheLevel();
    if (!level.ok) {
        state.SkipWithError("the level did not start");
        return;
    }
    level.Hud()->gameObject()->SetActive(false);
    level.Frames(2);
    for (auto _ : state) level.world->Step(kFrame);
    level.Hud()->gameObject()->SetActive(true);
    level.Frames(2);
}
BENCHMARK(BM_LevelFrameHudClosed);

void BM_LevelFrameHudOpen(benchmark::State& state) {
    Level& level = TheLevel();
    if (!level.ok) {
        state.SkipWithError("the level did not start");
        return;
    }
    const engine::Vector2 move = Level::At("LeftJoyStick"), look = Level::At("RightJoyStick"), fire = Level::At("GameCtrlGroup/AttackBtn");
    engine::UIDriver::Press(move, 1);
    engine::UIDriver::Press(look + engine::Vector2{200, 0}, 2);
    engine::UIDriver::Press(fire, 3);
    level.Frames(2);
    float wobble = 1;
    for (auto _ : state) {
        wobble = -wobble;  // both sticks keep moving, so every frame drags (to and fro: the player stays)
        engine::UIDriver::Move(move + engine::Vector2{40 * wobble, 60 * wobble}, 1);
        engine::UIDriver::Move(look + engine::Vector2{200 + 10 * wobble, 0}, 2);
        level.world->Step(kFrame);
    }
    state.counters["prompts"] = static_cast<double>(level.Hud()->interNodes.size());
    engine::UIDriver::Release(move, 1);
    engine::UIDriver::Release(look, 2);
    engine::UIDriver::Release(fire, 3);
    level.Frames(2);
    state.counters["monsters"] = static_cast<double>(kMonsters);
}
BENCHMARK(BM_LevelFrameHudOpen);

}  // namespace

BENCHMARK_MAIN();
