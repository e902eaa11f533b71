#pragma once
// The common frame of the MQTT tests: a world without fixed steps, a fresh temporary folder
// with a settings file naming the broker and the credentials, frame pumping with bounded real
// waits, and the reset of everything static afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/core/ContentSettings.h"
#include "framework/net/ConfigService.h"
#include "framework/net/MqttClient.h"
#include "framework/net/MqttServiceClient.h"
#include "framework/net/RechargeService.h"
#include "framework/net/RedeemService.h"
#include "framework/net/ServicePlatform.h"

namespace Module::Testing {

class MqttFixture : public ::testing::Test {
public:
    static constexpr const char* kUser = "tomb-user";
    static constexpr const char* kPassword = "pw-SECRET-42";

protected:
    void SetUp() override {
        root = folder.emplace("tombmqtt").path();
        world.emplace();
        engine::Time::SetFixedDeltaTime(0.0f);
    }

    void TearDown() override {
        world.reset();           // components go first: their handlers are detached
        MqttClient::Reap(true);  // then the library's handles
        ConfigService::Instance().Dispose();
        RechargeService::Instance().Dispose();
        RedeemService::Instance().Dispose();
        ServicePlatform::Reset();
        MqttServiceClient::SetReachabilityTest(nullptr);
        ContentSettings::Reset();
        folder.reset();
    }

    // Writes the settings for a broker on 127.0.0.1:port and reads them from now on.
    void UseBroker(uint16_t port, const std::string& user = kUser, const std::string& password = kPassword) {
        const auto file = root / "settings.json";
        std::ofstream out(file);
        out << R"({"MqttBrokerAddress": "127.0.0.1", "MqttBrokerPort": ")" << port << R"(", "MqttEncrypted": "False",)"
            << R"( "MqttTrustStore": "", "MqttUserName": ")" << user << R"(", "MqttPassword": ")" << password << "\"}";
        out.close();
        ContentSettings::SetFile(file);
    }

    // A client on an object of its own (the settings are read when it is made).
    MqttServiceClient* MakeClient(float connectionDelayMs = 100) {
        MqttServiceClient* client = world->CreateObject("MqttService")->AddComponent<MqttServiceClient>();
        client->connectionDelay = static_cast<int32_t>(connectionDelayMs);
        return client;
    }

    // Runs frames of `dt` until `done` holds or `seconds` of real time have passed.
    bool Pump(const std::function<bool()>& done, double seconds = 10.0, float dt = 0.02f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            world->Step(dt);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Runs frames of `dt` until `seconds` of the engine's real time have passed.
    void Advance(float seconds, float dt = 0.5f) {
        const double until = engine::Time::realtimeSinceStartupAsDouble() + seconds;
        while (engine::Time::realtimeSinceStartupAsDouble() < until) world->Step(dt);
    }

    // How many information entries read exactly `text`.
    int CountInfo(const std::string& text) const {
        int n = 0;
        for (const auto& entry : log.Entries()) n += entry.level == engine::LogLevel::Info && entry.text == text ? 1 : 0;
        return n;
    }

    // True when no log entry contains the text.
    bool NeverLogged(const std::string& text) const {
        for (const auto& entry : log.Entries())
            if (entry.text.find(text) != std::string::npos) return false;
        return true;
    }

    std::optional<tomb::testing::TempFolder> folder;
    std::filesystem::path root;
    engine::LogCapture log;
    std::optional<engine::World> world;
};

}  // namespace Module::Testing
