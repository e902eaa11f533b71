#pragma once
// The booted game for the screen benchmarks: the repository's content and settings, the build's
// packaged databases, a fresh data folder, the headless native side and the real start-up on the
// googlePlay channel, run until the main menu is open and the window manager idle. One per
// program; its frames step the whole game as the runner does.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BenchFolders.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/native/NativeSide.h"
#include "framework/assets/Config.h"
#include "framework/assets/ObjectPool.h"
#include "framework/ui/UIController.h"
#include "game/GameBoot.h"

namespace BenchGame {

inline constexpr float kFrame = 1.0f / 30.0f;

class Session {
public:
    engine::World world;

    void Frame() { world.Step(kFrame); }
    // Frames until `done` holds (true) or `limit` frames passed (false).
    bool RunUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    // Frames until nothing is queued, running or opening in the window manager.
    bool Idle() {
        return RunUntil([] {
            const Module::UIController& ui = Module::UIController::Instance();
            return !ui.isBusy && ui.readyOpenWindow().empty() && ui.readyCloseWin().empty();
        });
    }
    // The open view of a window, or null.
    template <class T>
    static T* View(const std::string& window) {
        auto record = Module::UIController::Instance().Get(window);
        return record ? dynamic_cast<T*>(record->viewBase()) : nullptr;
    }
};

// The program's game, booted to the main menu on first use; null when the menu did not open.
inline Session* Booted() {
    static std::unique_ptr<Session> game = [] {
        std::filesystem::path repository;
        for (auto dir = BenchFolders::ProgramFolder(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (std::filesystem::exists(dir / "content" / "settings.json")) {
                repository = dir;
                break;
            }
        BenchFolders::UseRepositorySettings();
        engine::Paths::SetContent(repository / "content");
        engine::Paths::SetPackagedData(BenchFolders::ProgramFolder().parent_path() / "packaged");
        engine::Paths::SetPersistentData(BenchFolders::MakeTemporaryFolder("tombscreens"));
        Module::Config::OverrideChannel(Module::Config::ChannelByName("googlePlay"));
        auto made = std::make_unique<Session>();
        engine::NativeSide::Install();
        ::Game::GameBoot::Launch();
        const bool menu = made->RunUntil([] { return Session::View<Module::UIViewBase>("MainUI") != nullptr; }, 1200) && made->Idle();
        return menu ? std::move(made) : nullptr;
    }();
    return game.get();
}

// Returns the rows to their pool, then destroys the pool of the part at `path` (its address ends
// so) and everything it holds, so that the next rows are instantiated anew.
template <class T>
void DropPool(Session& game, std::vector<T*> rows, std::string_view path) {
    for (T* row : rows)
        if (row) row->ReturnToPool();
    std::shared_ptr<Module::ObjectPool> pool;
    for (const auto& [key, entry] : Module::ObjectPool::poolDic())
        if (key.ends_with(path)) pool = entry;
    if (pool) {
        pool->DisposeFromMemory();
        pool->Destroy();
    }
    game.Frame();
}

}  // namespace BenchGame
