#pragma once
// A real run of the first level with the HUD open and settled.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/ui/UIController.h"
#include "framework/ui/UIObject.h"
#include "game/player/PlayerRunWorld.h"
#include "game/progression/Teaching.h"
#include "game/progression/TeachingManager.h"
#include "game/screens/GameUI.h"

namespace Game::Testing {

class HudRunWorld : public PlayerRunWorld {
public:
    void SetUp() override {
        PlayerRunWorld::SetUp();
        ASSERT_TRUE(Run(EnterNodeType::Restart));
        ASSERT_TRUE(RunUntil([this] { return Hud() != nullptr && !Module::UIController::Instance().isBusy; }));
        Frames(2);  // the view's components have started
    }
    static GameUI* Hud() {
        auto record = Module::UIController::Instance().Get(GameUI::WindowName);
        return record ? dynamic_cast<GameUI*>(record->viewBase()) : nullptr;
    }
    // The component T on the HUD's object at `path` (below the view), or null.
    template <class T>
    static T* Part(const char* path) {
        engine::Transform* t = Hud()->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Shown: the object and every parent active (the buttons hide through OnActive).
    static bool Shown(const engine::Ref<Module::UIBtnBase>& btn) { return btn.Get() && btn->gameObject()->activeInHierarchy(); }
    static bool Held(const std::string& key) {
        const auto* keys = BattleController::Instance().pauseList();
        return keys && std::find(keys->begin(), keys->end(), key) != keys->end();
    }
    // The tutorial's completion as the screens read it: a tutorial not registered is created
    // first (without a saved row it starts as not begun).
    static void SetTutorial(TeachingName name, bool complete) {
        if (!TeachingManager::Get(name)) {
            TeachingManager::RegisterKind(name, [](TeachingName n) { return std::make_unique<Teaching>(n); });
            TeachingManager::Init(nullptr);
        }
        TeachingManager::Get(name)->teachState = complete ? Teaching::TeachState::Complete : Teaching::TeachState::None;
    }
    static bool AnyPause() {
        const auto* keys = BattleController::Instance().pauseList();
        return keys && !keys->empty();
    }
};

}  // namespace Game::Testing
