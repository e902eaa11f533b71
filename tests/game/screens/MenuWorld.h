#pragma once
// A booted game that has reached the main menu: the real start-up over the repository's content,
// through the opening screen, until "MainUI" has opened and the window manager is idle.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIDriver.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "game/level/LevelRunWorld.h"
#include "game/level/Mission.h"
#include "game/screens/MainUI.h"

namespace Game::Testing {

class MenuWorld : public LevelRunWorld {
public:
    static constexpr const char* Menu = "UIRoot/Canvas/Windows/MainUI/";
    static constexpr const char* Box = "UIRoot/Canvas/CommonPopup/Panel/";

    // Boots and runs until the main menu is open and the window manager idle.
    void ToMenu() {
        Boot();
        ASSERT_TRUE(RunUntil([this] { return Opened("MainUI"); }, 600));
        Idle();
    }
    // Boots with the mission's station set before the menu (and its level list) is made.
    void ToMenuWith(int32_t mission, CommonStation station) {
        Boot();
        ASSERT_TRUE(RunUntil([mission] { return Mission::Find(mission) != nullptr; }, 600));
        Mission::Find(mission)->station(station);
        ASSERT_TRUE(RunUntil([this] { return Opened("MainUI"); }, 600));
        Idle();
    }
    // Frames until nothing is queued, running or frozen in the window manager.
    void Idle() {
        ASSERT_TRUE(RunUntil([] {
            Module::UIController& ui = Module::UIController::Instance();
            return !ui.isBusy && ui.readyOpenWindow().empty() && ui.readyCloseWin().empty() && !Module::UICommpont::isFreezed();
        }));
    }
    template <class T = MainUI>
    static T* View(const std::string& win = MainUI::WindowName) {
        const auto& windows = Module::UIController::Instance().windows();
        const auto it = windows.find(win);
        return it == windows.end() ? nullptr : dynamic_cast<T*>(it->second->viewBase());
    }
    static bool Shown(const std::string& path) {
        const engine::SceneObject* o = engine::World::Current()->Find(path);
        return o && o->activeInHierarchy();
    }
    // Taps the object and runs a frame.
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::UIDriver::Tap(path)) << path;
        Frames(1);
    }
    // The hardware back key, then a frame.
    void Back() {
        engine::UIDriver::PressKey(engine::KeyCode::Escape);
        Frames(2);
    }
    static std::string BoxContent() {
        const Module::CommonPopup* box = Module::CommonPopup::Instance();
        const engine::Text* text = box ? box->content.Get() : nullptr;
        return Module::CommonPopup::isPopup && text ? text->text : std::string();
    }
};

}  // namespace Game::Testing
