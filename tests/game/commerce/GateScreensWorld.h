#pragma once
// The UI scene with the window manager ticked (WindowWorld) and the timeline and gate-screen
// bindings registered; the game clock, the engine time and the event system reset afterwards.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/EventSystem.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIController.h"
#include "framework/ui/WindowWorld.h"
#include "game/commerce/GateScreenComponents.h"

namespace Game::Testing {

class GateScreensWorld : public Module::Testing::WindowWorld {
public:
    void SetUp() override {
        WindowWorld::SetUp();
        engine::EventSystem::Reset();
        engine::RegisterTimelineComponents();
        RegisterGateScreenComponents();
    }

    void TearDown() override {
        Module::TimeHelper::Continue();
        WindowWorld::TearDown();
        engine::EventSystem::Reset();
        engine::Time::Reset();
    }

    // The loaded view of a window, as its type (null when not loaded or of another type).
    template <class T>
    static T* ViewAs(const std::string& win) {
        return dynamic_cast<T*>(Module::UIController::Instance().Get(win)->viewBase());
    }
};

}  // namespace Game::Testing
