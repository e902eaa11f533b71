// Opening and closing a window whose view has 200 widgets (50 panels of an image, a button with
// its image, a label and a toggle), through the window manager with the view kept from the first
// open, against instantiating and destroying the same view without the manager. Both run the same
// two frames per open and close. Goal: the manager adds under 20% to the plain instantiation.
// A third case shows and hides the kept view by hand, the manager's own share of its figure.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIComponents.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIFrameworkComponents.h"

namespace {

using namespace Module;

constexpr int kPanels = 50;  // 4 widgets each

std::string ViewJson() {
    std::string children;
    for (int i = 0; i < kPanels; ++i) {
        if (i) children += ",";
        children += R"({"name": "Panel)" + std::to_string(i) + R"(", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [180, 100]}}, {"type": "Image"}], "children": [
            {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "fields": {"targetGraphic": {"ref": "."}}}]},
            {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "Go"}}]},
            {"name": "Toggle", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle"}]}]})";
    }
    return R"({"name": "Big", "components": [{"type": "RectTransform"}, {"type": "UIViewBase"}], "children": [)" + children + "]}";
}

constexpr const char* kScene = R"({"roots": [{"name": "UIRoot", "children": [{"name": "Canvas", "components": [
    {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}], "children": [
    {"name": "Windows", "components": [{"type": "RectTransform"}]},
    {"name": "TopWindow", "components": [{"type": "RectTransform"}]},
    {"name": "Mask", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "UIMask", "fields": {"bg": {"ref": "."}}}]}]}]}]})";

struct WindowWorld {
    engine::World world;
    WindowWorld() {
        engine::EventSystem::Reset();
        engine::Screen::Reset();
        engine::Assets::Reset();
        engine::ComponentRegistry::Reset();
        UICommpont::Reset();
        ObjectPool::Reset();
        AssetLoad::Reset();
        engine::Assets::SetLatency(0);
        engine::RegisterUIComponents();
        RegisterUIFrameworkComponents();
        engine::Assets::RegisterText("Assets/Bundles/UI/Big/Big.prefab", ViewJson());
        engine::Assets::RegisterText("Assets/Bundles/Scenes/UIScene.scene", kScene);
        engine::Assets::LoadSceneAsync("Assets/Bundles/Scenes/UIScene.scene", engine::LoadSceneMode::Single);
        world.Step(1.0f / 30.0f);
    }
    ~WindowWorld() {
        if (UIController::HasInstance()) UIController::Instance().Dispose();
    }
    void Frame() {
        UIController::Instance().Update();  // the system tick's slot
        world.Step(1.0f / 30.0f);
    }
};

void BM_OpenCloseThroughTheManager(benchmark::State& state) {
    WindowWorld w;
    UIController& ui = UIController::Instance();
    ui.Open("Big", UITweenType::None);
    for (int i = 0; i < 3; ++i) w.Frame();  // the first open loads the view
    ui.Close("Big", UITweenType::None);
    for (int i = 0; i < 3; ++i) w.Frame();
    for (auto _ : state) {
        ui.Open("Big", UITweenType::None);
        w.Frame();  // shown; the None transition ends at this frame's tween update
        ui.Close("Big", UITweenType::None);
        w.Frame();  // hidden and kept for the next open
    }
    if (ui.WinCount() != 0 || ui.isBusy || !ui.Get("Big")->isActive()) state.SkipWithError("the window did not open and close");
}
BENCHMARK(BM_OpenCloseThroughTheManager)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroyWithoutTheManager(benchmark::State& state) {
    WindowWorld w;
    engine::Transform* layer = UICommpont::winParent();
    for (auto _ : state) {
        engine::SceneObject* view = engine::Assets::Instantiate("Assets/Bundles/UI/Big/Big.prefab", layer);
        w.world.Step(1.0f / 30.0f);
        engine::Assets::ReleaseInstance(view);
        engine::Destroy(view);
        w.world.Step(1.0f / 30.0f);
    }
}
BENCHMARK(BM_InstantiateAndDestroyWithoutTheManager)->Unit(benchmark::kMicrosecond);

// The manager's own share: the same kept view shown and hidden by hand over the same frames.
void BM_ShowAndHideKeptViewWithoutTheManager(benchmark::State& state) {
    WindowWorld w;
    engine::SceneObject* view = engine::Assets::Instantiate("Assets/Bundles/UI/Big/Big.prefab", UICommpont::winParent());
    for (auto _ : state) {
        view->SetActive(true);
        w.world.Step(1.0f / 30.0f);
        view->SetActive(false);
        w.world.Step(1.0f / 30.0f);
    }
}
BENCHMARK(BM_ShowAndHideKeptViewWithoutTheManager)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
