#pragma once
// A world that launches the game as the runner does: the repository's content and the build's
// packaged databases, a fresh persistent folder, the headless native side, and the boot scene
// whose entry component runs the real start-up. It journals the start-up steps (with the frames
// they began and ended in), the windows opened and closed, and the native calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/native/NativeSide.h"
#include "framework/assets/AssetWorld.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/shell/StartUpRoutine.h"
#include "framework/time/Async.h"
#include "game/GameBoot.h"
#include "game/shell/GamePlay.h"

namespace Game::Testing {

struct StepRecord {
    std::string name;
    int32_t began = -1;
    int32_t ended = -1;
};

class BootWorld : public Module::Testing::AssetWorld {
public:
    void SetUp() override {
        AssetWorld::SetUp();
        engine::Application::ResetQuit();
        engine::NativeSide::Install();
        subscriptions.push_back(GamePlay::onStartUpProgress().Subscribe([this](const Module::StartUpProgress& p) {
            if (!p.done) {
                steps.push_back({std::string(p.name), engine::Time::frameCount()});
            } else if (!steps.empty()) {
                steps.back().ended = engine::Time::frameCount();
            }
        }));
        using Module::FrameworkEventKey;
        subscriptions.push_back(Module::EventCenter::Subscribe(FrameworkEventKey::Event_OpenUI, [this](const std::string& w) {
            windows.push_back("open " + w);
        }));
        subscriptions.push_back(Module::EventCenter::Subscribe(FrameworkEventKey::Event_CloseUI, [this](const std::string& w) {
            windows.push_back("close " + w);
        }));
    }

    void TearDown() override {
        subscriptions.clear();
        AssetWorld::TearDown();
        Module::Async::Reset();  // waits still pending (a loading screen's text) and the pools
        engine::Application::ResetQuit();
    }

    // Launches the boot scene; the start-up begins in a following frame.
    void Boot() { GameBoot::Launch(); }

    // Frames until `done` holds (true) or `limit` frames passed (false).
    bool RunUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    bool Opened(const std::string& win) const {
        for (const std::string& w : windows)
            if (w == "open " + win) return true;
        return false;
    }

    // The native calls as "Manager.Method" of the anti-addiction manager only.
    static std::vector<std::string> GateCalls() {
        std::vector<std::string> gate;
        for (const std::string& call : engine::NativeSide::CallNames())
            if (call.rfind("AntiaddictionManager.", 0) == 0 && call != "AntiaddictionManager.Instance") gate.push_back(call);
        return gate;
    }

    std::vector<StepRecord> steps;
    std::vector<std::string> windows;
    std::vector<Module::Subscription> subscriptions;
};

}  // namespace Game::Testing
