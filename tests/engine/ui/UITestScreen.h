/*
 * Builds a small canvas with buttons, tabs, a scroll list and a mask, and keeps raw pointers to
 * the parts so that tests can reach them without a lookup. The free helpers create a rect under a
 * given parent and set its anchors, and the TestScreen constructor chains them from the root down,
 * as a parent must exist before its children. The screen holds a reference to the World it builds
 * in, so the World has to be declared first and outlive it. Construction also resets the shared
 * event system and screen state, so a test should change either only afterwards.
 */
#pragma once
// A small screen built in code, as the UI scene would author it:
//   UIRoot/Canvas                     canvas (overlay), scaler 1920 x 1080 matching height, raycaster
//   UIRoot/Canvas/Windows/MainUI      full-screen panel
//     StartBtn   (button + image, 300 x 100 at (-400, 0)), child Label (text)
//     OptionBtn  (button + image, 300 x 100 at (400, 0))
//     Tabs/TabA, TabB, TabC  toggles in one group (200 x 80 at y = -300)
//     List       scroll rect 400 x 300 at (0, 300); content with a vertical layout of 10 items
//   UIRoot/Canvas/Mask                full-screen image, inactive until frozen
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::testing {

// Anchors at the parent's two corners with no offset and no extra size make the rect follow its
// parent: under a 1920 x 1080 canvas it is 1920 x 1080.
inline RectTransform* Stretched(World& w, const std::string& name, RectTransform* parent) {
    RectTransform* rt = RectTransform::Create(w, name, parent);
    rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rt;
}

// With both anchors at the parent's centre, pos is the offset from that centre and size is the
// real size. On a 1920 x 1080 screen a box at (-400, 0) has its centre at (560, 540).
inline RectTransform* Box(World& w, const std::string& name, RectTransform* parent, Vector2 pos, Vector2 size) {
    RectTransform* rt = RectTransform::Create(w, name, parent);
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return rt;
}

// The image gives the widget a graphic that a pointer can hit; the widget itself is what the
// caller gets back.
template <class T>
T* WithImage(RectTransform* rt) {
    rt->gameObject()->AddComponent<Image>();
    return rt->gameObject()->AddComponent<T>();
}

struct TestScreen {
    explicit TestScreen(World& w) : world(w) {
        // Both are static state that outlives a World, so they are cleared before the first object
        // is made and nothing carries over from an earlier test.
        EventSystem::Reset();
        Screen::Reset();
        root = w.CreateObject("UIRoot");
        canvasRect = RectTransform::Create(w, "Canvas", root->transform());
        canvas = canvasRect->gameObject()->AddComponent<Canvas>();
        scaler = canvasRect->gameObject()->AddComponent<CanvasScaler>();
        // A match of 1 scales by screen height alone. At a height of 1080 one layout unit is one
        // pixel, which lets tests work out tap points from the numbers below.
        scaler->matchWidthOrHeight = 1;
        canvasRect->gameObject()->AddComponent<GraphicRaycaster>();

        RectTransform* windows = Stretched(w, "Windows", canvasRect);
        mainUI = Stretched(w, "MainUI", windows);
        start = WithImage<Button>(Box(w, "StartBtn", mainUI, {-400, 0}, {300, 100}));
        label = Stretched(w, "Label", RectTransform::Of(start->gameObject()))->gameObject()->AddComponent<Text>();
        label->text = "Start";
        option = WithImage<Button>(Box(w, "OptionBtn", mainUI, {400, 0}, {300, 100}));

        RectTransform* tabs = Box(w, "Tabs", mainUI, {0, -300}, {600, 80});
        group = tabs->gameObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::string("Tab") + static_cast<char>('A' + i);
            // Centres at -200, 0 and 200 with a width of 200 fill the 600 of the Tabs box edge to
            // edge.
            Toggle* t = WithImage<Toggle>(Box(w, n, tabs, {-200.0f + 200.0f * static_cast<float>(i), 0}, {200, 80}));
            t->SetGroup(group);
            toggles.push_back(t);
        }

        RectTransform* list = Box(w, "List", mainUI, {0, 300}, {400, 300});
        list->gameObject()->AddComponent<Image>();
        scroll = list->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = RectTransform::Create(w, "Content", list);
        // Anchored to the top edge with its pivot there, the content grows downwards, and its
        // anchored y is the distance scrolled: 0 shows the top.
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->childControlWidth = true;
        // The height of 0 given above is replaced by the fitted one: ten items of 100 make 1000.
        layout->fitContentSize = true;
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            // The position is the same for all ten items because the layout group places them.
            Button* item = WithImage<Button>(Box(w, "Item" + std::to_string(i), content, {0, 0}, {100, 100}));
            items.push_back(item);
        }

        // Created after Windows, the mask is the later sibling and lies over the widgets once it
        // is active.
        maskRect = Stretched(w, "Mask", canvasRect);
        mask = maskRect->gameObject()->AddComponent<Image>();
        mask->color = Color::clear();
        maskRect->gameObject()->SetActive(false);
    }

    World& world;
    SceneObject* root;
    RectTransform* canvasRect;
    Canvas* canvas;
    CanvasScaler* scaler;
    RectTransform* mainUI;
    Button* start;
    Text* label;
    Button* option;
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<Button*> items;
    RectTransform* maskRect;
    Image* mask;
};

}  // namespace engine::testing
