#pragma once
// The commerce world: the UI scene with the window manager (WindowWorld), the commerce windows and
// perks registered, the headless native side with the bridges set up, the real databases (Config.db
// and a fresh Data.db from the build's packaged copies), the language and icon tables, a manual wall
// clock, the waits polled every frame, and analytics rules that report every offer event as
// "<type>:<row id>". Every static registry is reset afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/native/NativeSide.h"
#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/Channel.h"
#include "framework/core/DateTime.h"
#include "framework/data/DataMgr.h"
#include "framework/data/SqlData.h"
#include "framework/native/Analytics.h"
#include "framework/native/PaySDKBase.h"
#include "framework/native/SDKMgr.h"
#include "framework/time/Async.h"
#include "framework/time/AsyncLoadProcess.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/WindowWorld.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/CommerceComponents.h"
#include "game/commerce/Currency.h"
#include "game/commerce/GameService.h"
#include "game/commerce/Iap.h"
#include "game/commerce/RewardBag.h"
#include "game/level/BattleController.h"

namespace Game::Testing {

// Polls the waits once per frame, as the system tick does.
class WaitTicker : public engine::Behaviour {
protected:
    void Update() override { Module::Async::Update(); }
};

class CommerceWorld : public Module::Testing::WindowWorld {
public:
    // The offer rows the analytics rules know.
    static constexpr int32_t kOffers[] = {16001, 16002, 16003, 16004, 16005, 16006, 16007, 16008, 30007, 30010, 30012, 30013, 30015};

    void SetUp() override {
        WindowWorld::SetUp();
        RegisterCommerceComponents();
        RegisterGameServices();
        clock = std::make_shared<engine::ManualWallClock>(Module::DateTime(2024, 3, 1, 10, 0, 0).Ticks());
        engine::WallClock::SetSource(clock);
        engine::NativeSide::Install();
        Module::SDK::SDKMgr::GetInstance().InitALLSDK();
        world->CreateObject("Waits")->AddComponent<WaitTicker>();
        auto process = std::make_shared<Module::AsyncLoadProcess>();
        Module::DataMgr::Instance().Init(process);
        Module::Language::Init(process);
        Module::SpriteLoader::Init(process);
        LoadRules();
        Frames(1);
        engine::NativeSide::ClearCalls();
    }

    void TearDown() override {
        Iap::Reset();
        RewardBag::Reset();
        GameService::Reset();
        Commercialize::Reset();
        Currency::ResetOrderKeys();
        if (BattleController::HasInstance()) BattleController::Instance().Dispose();
        Module::SDK::SDKMgr::Reset();
        Module::Analytics::Reset();
        engine::NativeSide::Reset();
        engine::AudioListener::SetPause(false);
        engine::Application::SetInternetReachable(true);
        Module::DataMgr::Instance().Dispose();
        Module::SqlData::Reset();
        engine::WallClock::SetSource(nullptr);
        WindowWorld::TearDown();
        engine::Time::Reset();
    }

    // Analytics rules that send "<type>:<row id>" for the five offer events of every known row.
    static void LoadRules() {
        std::string rules = R"({"type": 1, "info": [)";
        bool first = true;
        for (int32_t type : {1, 2, 26, 27, 28}) {
            for (int32_t id : kOffers) {
                if (!first) rules += ",";
                first = false;
                const std::string event = std::to_string(type) + ":" + std::to_string(id);
                rules += R"({"eventID": ")" + event + R"(", "type": )" + std::to_string(type) +
                         R"(, "MissionID": 0, "targetID": ")" + std::to_string(id) + R"(", "maxSendCount": -1})";
            }
        }
        rules += "]}";
        Module::Analytics::SetTextLoader([rules](const std::string&, std::function<void(std::optional<std::string>)> done) { done(rules); });
        Module::Analytics::SetBackEnds({Module::SDK::E_AnalyticsType::FireBase});
        Module::Analytics::Init(std::make_shared<Module::AsyncLoadProcess>());
    }

    // The analytics events sent since the last call.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& c : engine::NativeSide::Calls())
            if (c.method == "OnEvent") out.push_back(c.args.at(0));
        return out;
    }
    // The native calls by name since the last ClearCalls, without the analytics events.
    static std::vector<std::string> Shows() {
        std::vector<std::string> out;
        for (const auto& c : engine::NativeSide::Calls())
            if (c.method == "ShowRewardedVideoAd" || c.method == "ShowInterstitialAd") out.push_back(c.method);
        return out;
    }

    // The bag of an offer row id.
    static std::shared_ptr<RewardBag> Bag(int32_t id) { return std::dynamic_pointer_cast<RewardBag>(Commercialize::GetRewardBag(id)); }

    // A message of the native side, delivered at the next frame.
    void Native(const std::string& method, const std::string& text) {
        engine::NativeSide::Post(method, text);
        Frames(1);
    }

    // The payment bridge.
    static std::shared_ptr<Module::SDK::PaySDKBase> Pay() { return Module::SDK::SDKMgr::GetInstance().MyPaySDK(); }

    // The purchase rows.
    static std::vector<std::shared_ptr<Module::IapSaveData>> Purchases() {
        return Module::DataMgr::Instance().GetSqlService<Module::IapSaveData>().tableList();
    }

    // Frames covering `seconds` of real time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }

    // Keys the running level run is paused under.
    static std::vector<std::string> PauseKeys() {
        const std::vector<std::string>* keys = BattleController::HasInstance() ? BattleController::Instance().pauseList() : nullptr;
        return keys ? *keys : std::vector<std::string>{};
    }

    std::shared_ptr<engine::ManualWallClock> clock;
};

}  // namespace Game::Testing
