#pragma once
// Scenes by name: one record per scene name ("Assets/Bundles/Scenes/<name>.scene"), loaded
// replacing every other scene (Load) or on top of them (LoadAdditive). While a scene loads, UI
// input is frozen under "LoadScene". After every load and unload the object pools drop the
// instances that died with a scene (ObjectPool::OnSceneChanged).
//
// Completion of a request: a wait polled once per frame (first in the frame after the request
// finished loading) until the record holds a valid scene; then the callback, then
// OnSceneChanged, then the "LoadScene" freeze is lifted. A request for the scene that is the
// active record is not loaded again: the callback gets the loaded scene in the next frame (never
// before the request returns). A request for a scene whose load is under way joins that load:
// one scene, and each callback once. A load that fails calls back with an empty SceneRef and
// lifts the freeze.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AsyncHandle.h"
#include "engine/assets/SceneRef.h"
#include "engine/core/IEnumerator.h"

namespace Module {

class GameScene : public engine::IEnumerator {
public:
    // The scene loaded, or an empty reference when the load failed.
    using Callback = std::function<void(const engine::SceneRef& scene)>;
    static constexpr std::string_view kFreezeKey = "LoadScene";
    static constexpr std::string_view kSuffix = ".scene";

    explicit GameScene(std::string name) : name_(std::move(name)) {}

    // The record set through SetActiveScene (null until then).
    static GameScene* activeScene();
    // Also makes the record's scene the engine's active scene.
    static void SetActiveScene(GameScene* record);

    // Loads `name` replacing every loaded scene; the record, or null when refused (see above).
    static GameScene* Load(std::string_view name, Callback callback);
    static GameScene* LoadAdditive(std::string_view name, Callback callback);
    // Loading::Open(loadingStyle, "Scene"), Load, and on completion the callback then
    // Loading::Close(loadingStyle, "Scene").
    static void LoadWithLoading(std::string_view name, Callback callback, std::string_view loadingStyle);
    static void LoadAdditiveWithLoading(std::string_view name, Callback callback, std::string_view loadingStyle);
    // Unloads the scene of a known record; an unknown name is ignored (no callback).
    static void UnLoad(std::string_view name, std::function<void()> callback);
    static void UnLoadCurrent(std::function<void()> callback);
    // The record of a name, or null.
    static GameScene* Find(std::string_view name);
    // The scene address of a name.
    static std::string Address(std::string_view name);
    // Forgets every record (tests).
    static void ResetAll();

    const std::string& name() const { return name_; }
    bool isLoaded() const { return isLoaded_; }
    const engine::SceneRef& scene() const { return handle_.Result(); }
    void UnLoad(std::function<void()> callback);

    // True while the record's load is under way.
    bool MoveNext() override { return handle_.IsValid() && !handle_.IsDone(); }
    void Reset() override {}

private:
    static GameScene* Request(std::string_view name, Callback callback, bool single);
    static GameScene& Record(std::string_view name);
    // Completes with `callback` when the record's load under way has ended.
    void AwaitLoad(Callback callback);
    void Complete(Callback callback);

    std::string name_;
    engine::AsyncHandle<engine::SceneRef> handle_;
    bool isLoaded_ = false;
};

}  // namespace Module
