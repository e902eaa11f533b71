#pragma once
// The HTTP client's test frame: a fresh persistent data folder, a World with an entry component
// whose per-frame hook polls the client once per frame (as the game's entry does), and a real
// HTTP server on 127.0.0.1. Frame loops are bounded by wall time; nothing asserts on durations.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "TestServer.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/net/NetWorkHttp.h"
#include "framework/shell/TestEntry.h"

namespace Module::testing {

class HttpTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        root = folder.emplace("tombhttp").path();
        engine::Paths::SetPersistentData(root / "persistent");
        std::filesystem::create_directories(root / "persistent");
        engine::Time::SetFixedDeltaTime(0.0f);
        entry = world.CreateObject("GamePlay")->AddComponent<TestEntry>(nullptr);
    }

    void TearDown() override {
        server.Stop();
        NetWorkHttp::LoadingScreen() = {};
        NetWorkHttp::WebOpener() = nullptr;
        if (NetWorkHttp::HasInstance()) NetWorkHttp::Instance().Dispose();
        folder.reset();
    }

    void Frame() { world.Step(1.0f / 30.0f); }

    // Runs frames until `done` holds; false when 10 s of wall time pass first.
    bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    NetWorkHttp& http() { return NetWorkHttp::Instance(); }

    std::optional<tomb::testing::TempFolder> folder;
    std::filesystem::path root;
    TestServer server;
    engine::World world;
    TestEntry* entry = nullptr;
    engine::LogCapture log;
};

}  // namespace Module::testing
