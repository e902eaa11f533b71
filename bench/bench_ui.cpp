// One tap (press and release) routed through a screen of 500 widgets: 100 panels of a button with
// its label, an image, a toggle and a text. Goal: under 20 us per tap, and a tap on the first drawn
// panel (every other one is walked past first) within 4x a tap on the topmost one, in one run.
// Also one idle frame of that screen against an empty world: idle widgets add no per-frame cost.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace engine;

constexpr int kPanels = 100;  // 5 widgets each

RectTransform* Box(World& w, const std::string& name, RectTransform* parent, Vector2 pos, Vector2 size) {
    RectTransform* rt = RectTransform::Create(w, name, parent);
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return rt;
}

struct Screen500 {
    World world;
    std::vector<Button*> buttons;
    int64_t clicks = 0;

    Screen500() {
        EventSystem::Reset();
        Screen::Reset();
        SceneObject* root = world.CreateObject("UIRoot");
        RectTransform* canvas = RectTransform::Create(world, "Canvas", root->transform());
        canvas->gameObject()->AddComponent<Canvas>();
        canvas->gameObject()->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        RectTransform* windows = Box(world, "Windows", canvas, {0, 0}, {1920, 1080});
        // 10 x 10 panels of 180 x 100.
        for (int i = 0; i < kPanels; ++i) {
            const float x = -900.0f + 190.0f * static_cast<float>(i % 10) + 90.0f;
            const float y = -500.0f + 105.0f * static_cast<float>(i / 10) + 50.0f;
            RectTransform* panel = Box(world, "Panel" + std::to_string(i), windows, {x, y}, {180, 100});
            panel->gameObject()->AddComponent<Image>();
            RectTransform* b = Box(world, "Button", panel, {-40, 20}, {80, 40});
            b->gameObject()->AddComponent<Image>();
            Button* button = b->gameObject()->AddComponent<Button>();
            button->onClick.AddListener([this] { ++clicks; });
            buttons.push_back(button);
            Box(world, "Label", b, {0, 0}, {80, 40})->gameObject()->AddComponent<Text>()->text = "Go";
            RectTransform* t = Box(world, "Toggle", panel, {40, 20}, {60, 40});
            t->gameObject()->AddComponent<Image>();
            t->gameObject()->AddComponent<Toggle>();
            Box(world, "Caption", panel, {0, -30}, {160, 30})->gameObject()->AddComponent<Text>()->text = "Panel";
        }
        world.Step(1.0f / 30.0f);
    }
};

// The button of panel i, at its centre on screen.
Vector2 ButtonCentre(int i) {
    const float x = -900.0f + 190.0f * static_cast<float>(i % 10) + 90.0f - 40.0f + 960.0f;
    const float y = -500.0f + 105.0f * static_cast<float>(i / 10) + 50.0f + 20.0f + 540.0f;
    return {x, y};
}

void BM_TapTopmostPanel(benchmark::State& state) {
    Screen500 s;
    const Vector2 p = ButtonCentre(kPanels - 1);  // the last drawn: found first
    for (auto _ : state) EventSystem::Tap(p);
    if (s.clicks != static_cast<int64_t>(state.iterations())) state.SkipWithError("taps did not click");
}
BENCHMARK(BM_TapTopmostPanel);

void BM_TapBottomPanel(benchmark::State& state) {
    Screen500 s;
    const Vector2 p = ButtonCentre(0);  // the first drawn: every other panel is tested first
    for (auto _ : state) EventSystem::Tap(p);
    if (s.clicks != static_cast<int64_t>(state.iterations())) state.SkipWithError("taps did not click");
}
BENCHMARK(BM_TapBottomPanel);

void BM_TapEachPanelInTurn(benchmark::State& state) {
    Screen500 s;
    int i = 0;
    for (auto _ : state) {
        EventSystem::Tap(ButtonCentre(i));
        i = (i + 1) % kPanels;
    }
    if (s.clicks != static_cast<int64_t>(state.iterations())) state.SkipWithError("taps did not click");
}
BENCHMARK(BM_TapEachPanelInTurn);

void BM_IdleFrame500Widgets(benchmark::State& state) {
    Screen500 s;
    for (auto _ : state) s.world.Step(1.0f / 30.0f);
}
BENCHMARK(BM_IdleFrame500Widgets);

void BM_IdleFrameEmptyWorld(benchmark::State& state) {
    World world;
    for (auto _ : state) world.Step(1.0f / 30.0f);
}
BENCHMARK(BM_IdleFrameEmptyWorld);

}  // namespace

BENCHMARK_MAIN();
