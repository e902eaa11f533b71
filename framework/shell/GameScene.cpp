/*
 * Loads and unloads scenes through one record per name. Request picks the record and starts or
 * joins a load, AwaitLoad listens for the end of its handle, Complete queues a polled wait for a
 * valid scene, and Finish calls back and lifts the freeze. Records, the active pointer and the
 * pending waits share one static, and callbacks refer to records by plain pointer.
 */
#include "framework/shell/GameScene.h"

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UICommpont.h"

namespace Module {
namespace {

// The completion wait of one request: until the handle ended with a valid scene (or failed).
struct SceneWait {
    engine::AsyncHandle<engine::SceneRef> handle;
    std::function<void()> done;
    // A failed or empty handle counts as ready too, so the wait ends instead of polling for good.
    // A handle that succeeded still waits until its scene is valid.
    bool Ready() const {
        return handle.Status() == engine::AsyncStatus::Failed || !handle.IsValid() || handle.Result().IsValid();
    }
};

struct Records {
    // std::less<> lets lookups take a string_view without building a string.
    std::map<std::string, std::unique_ptr<GameScene>, std::less<>> byName;
    // Loading a scene does not set this; only SetActiveScene does, and ResetAll clears it.
    GameScene* active = nullptr;
    std::vector<std::unique_ptr<SceneWait>> waits;  // owned here: the routine only points at one
};

Records& R() {
    static Records records;
    return records;
}

// Polled once per frame by the engine's routine runner. Its one parameter is a plain pointer.
engine::Routine AwaitScene(SceneWait* wait) {
    co_await engine::WaitUntil([wait] { return wait->Ready(); });
    // `done` is moved out first because the erase destroys `wait`, which must not be touched
    // afterwards. It is called last, so a callback that requests another scene can add to the list
    // freely.
    std::function<void()> done = std::move(wait->done);
    std::erase_if(R().waits, [wait](const auto& w) { return w.get() == wait; });
    done();
}

// A request for the active scene calls back with it in the next frame, never before it returns.
engine::Routine CallBackNextFrame(GameScene::Callback callback, engine::SceneRef scene) {
    // Both parameters are taken by value, so the coroutine keeps its own copies across this
    // suspension.
    co_await engine::NextFrame();
    callback(scene);
}

// Runs for failed loads as well, with an empty scene; that is how their freeze gets lifted.
void Finish(const GameScene::Callback& callback, const engine::SceneRef& scene) {
    if (callback) callback(scene);
    ObjectPool::OnSceneChanged();
    UICommpont::UnFreezeUI(GameScene::kFreezeKey);
}

}  // namespace

GameScene* GameScene::activeScene() { return R().active; }

// The record becomes the active one even when there is no world or its scene is gone; the engine
// is told only when both exist.
void GameScene::SetActiveScene(GameScene* record) {
    R().active = record;
    engine::World* world = engine::World::Current();
    if (record && world)
        if (engine::Scene* s = record->scene().Get()) world->SetActiveScene(s);
}

// For "Main" the file name is "Main.scene", which is then resolved within the scenes folder.
std::string GameScene::Address(std::string_view name) {
    return AssetLoad::GetAssetsPath(AssetLoad::GetFolderFilePath(std::string(name) + std::string(kSuffix), AssetFolderType::Scenes));
}

// Creates the record on first use, whereas Find only looks.
GameScene& GameScene::Record(std::string_view name) {
    auto& byName = R().byName;
    auto it = byName.find(name);
    if (it == byName.end()) it = byName.emplace(std::string(name), std::make_unique<GameScene>(std::string(name))).first;
    return *it->second;
}

GameScene* GameScene::Find(std::string_view name) {
    auto it = R().byName.find(name);
    return it == R().byName.end() ? nullptr : it->second.get();
}

// Destroys the records and waits that pending callbacks and routines point at, so it must be
// called only when no load is under way.
void GameScene::ResetAll() { R() = Records{}; }

GameScene* GameScene::Request(std::string_view name, Callback callback, bool single) {
    // The null returned here means that no load was started, not that one failed.
    if (GameScene* active = R().active; active && active->name_ == name) {
        if (callback) CallBackNextFrame(std::move(callback), active->scene());  // nothing to load
        return nullptr;
    }
    GameScene& record = Record(name);
    GameScene* self = &record;
    // Asked again while it loads: the request joins the load under way, in that load's mode.
    // It holds a freeze of its own, as its completion lifts one.
    if (record.handle_.IsValid() && !record.handle_.IsDone()) {
        UICommpont::FreezeUI(kFreezeKey, false);
        record.AwaitLoad(std::move(callback));
        return &record;
    }
    if (single) {
        Callback caller = std::move(callback);
        // The other marks are cleared before the caller's callback, so it sees them up to date.
        // With A loaded, loading B clears A's mark once B arrives; if B fails, A stays marked.
        callback = [self, caller](const engine::SceneRef& scene) {
            if (scene)
                for (auto& [n, other] : R().byName)
                    if (other.get() != self) other->isLoaded_ = false;  // the engine unloaded them
            if (caller) caller(scene);
        };
    }
    // Loaded and still there (a world's end or an unload outside this class leaves the mark).
    if (record.isLoaded_ && record.scene().IsValid()) {
        record.Complete(std::move(callback));
        return &record;
    }
    // Each freeze taken before AwaitLoad is matched by one Finish, whether the load succeeds or
    // fails.
    UICommpont::FreezeUI(kFreezeKey, false);
    // The new handle replaces the record's old one, so scene() and MoveNext follow this load from
    // here on.
    record.handle_ = engine::Assets::LoadSceneAsync(Address(name), single ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive,
                                                    true, 100);
    record.AwaitLoad(std::move(callback));
    return &record;
}

void GameScene::AwaitLoad(Callback callback) {
    GameScene* self = this;
    handle_.Completed([self, callback = std::move(callback)](const engine::AsyncHandle<engine::SceneRef>& handle) {
        if (handle.Succeeded()) {
            self->isLoaded_ = true;
            self->Complete(callback);
        } else {
            Finish(callback, engine::SceneRef());
        }
    });
}

void GameScene::Complete(Callback callback) {
    auto wait = std::make_unique<SceneWait>();
    wait->handle = handle_;
    // Captured by value: a later request may replace handle_, but this callback still gets the
    // scene of its own load.
    auto handle = handle_;
    wait->done = [handle, callback] { Finish(callback, handle.Result()); };
    // The heap object keeps its address while the vector grows. It must be in the list before
    // AwaitScene starts, because the routine removes it from there.
    SceneWait* raw = wait.get();
    R().waits.push_back(std::move(wait));
    AwaitScene(raw);
}

GameScene* GameScene::Load(std::string_view name, Callback callback) { return Request(name, std::move(callback), true); }
GameScene* GameScene::LoadAdditive(std::string_view name, Callback callback) { return Request(name, std::move(callback), false); }

void GameScene::LoadWithLoading(std::string_view name, Callback callback, std::string_view loadingStyle) {
    Loading::Open(loadingStyle, "Scene");
    // The style is copied into a string because the view may not outlive this call. The wrapper is
    // never empty, so failed loads and requests for the active scene also reach Close.
    Load(name, [callback = std::move(callback), style = std::string(loadingStyle)](const engine::SceneRef& scene) {
        if (callback) callback(scene);
        Loading::Close(style, "Scene");
    });
}

void GameScene::LoadAdditiveWithLoading(std::string_view name, Callback callback, std::string_view loadingStyle) {
    Loading::Open(loadingStyle, "Scene");
    LoadAdditive(name, [callback = std::move(callback), style = std::string(loadingStyle)](const engine::SceneRef& scene) {
        if (callback) callback(scene);
        Loading::Close(style, "Scene");
    });
}

void GameScene::UnLoad(std::string_view name, std::function<void()> callback) {
    if (GameScene* record = Find(name)) record->UnLoad(std::move(callback));
}

void GameScene::UnLoadCurrent(std::function<void()> callback) {
    // Without an active record nothing happens, and the callback is not called.
    if (GameScene* active = R().active) active->UnLoad(std::move(callback));
}

void GameScene::UnLoad(std::function<void()> callback) {
    auto unload = engine::Assets::UnloadSceneAsync(scene());
    GameScene* self = this;
    unload.Completed([self, callback = std::move(callback)](const engine::AsyncHandle<bool>&) {
        // Read back from the scene instead of being set to false: if the scene is still valid
        // after the attempt, the record stays marked as loaded.
        self->isLoaded_ = self->scene().IsValid();
        if (callback) callback();
        ObjectPool::OnSceneChanged();
    });
}

}  // namespace Module
