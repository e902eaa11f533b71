#pragma once
// A world for the widget tests: the repository's content (AssetWorld), the headless native side
// with the bridges set up, the analytics rules given in code, a configuration asset held by
// "GamePlay" (click sound "click", button analytics kind 7), a recording tap-sound player, and a
// screen: UIRoot/Canvas (overlay, 1920 x 1080, raycaster) with a full-screen "Screen" panel.
// Every static state touched here is reset afterwards.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetWorld.h"
#include "framework/assets/Config.h"
#include "framework/assets/IConfig.h"
#include "framework/events/EventCenter.h"
#include "framework/native/Analytics.h"
#include "framework/native/SDKMgr.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/ButtonFeedback.h"

namespace Module::Testing {

class ConfigHolder : public engine::Behaviour, public IConfig {
public:
    std::shared_ptr<Config> held;
    std::shared_ptr<Config> config() const override { return held; }
};

class WidgetWorld : public AssetWorld {
public:
    static constexpr int32_t kButtonAnalytics = 7;

    void SetUp() override {
        AssetWorld::SetUp();
        engine::NativeSide::Install();
        engine::EventSystem::Reset();
        engine::Screen::Reset();
        engine::Input::Reset();
        TimeHelper::Reset();
        config = std::make_shared<Config>("Assets/Bundles/Config/GameConfig.asset");
        config->channel = ChannelType::googlePlay;
        config->commonButtonAudio = "click";
        config->ButtonAnalyticsType = kButtonAnalytics;
        world->CreateObject("GamePlay")->AddComponent<ConfigHolder>()->held = config;
        SDK::SDKMgr::GetInstance().InitALLSDK();
        Frames(1);
        engine::NativeSide::ClearCalls();
        ButtonFeedback::SetSoundPlayer([this](const std::string& name) { sounds.push_back(name); });

        root = world->CreateObject("UIRoot");
        canvasRect = engine::RectTransform::Create(*world, "Canvas", root->transform());
        canvasRect->gameObject()->AddComponent<engine::Canvas>();
        canvasRect->gameObject()->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
        canvasRect->gameObject()->AddComponent<engine::GraphicRaycaster>();
        screen = engine::RectTransform::Create(*world, "Screen", canvasRect);
        screen->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    }

    void TearDown() override {
        ButtonFeedback::SetSoundPlayer(nullptr);
        SDK::SDKMgr::Reset();
        Analytics::Reset();
        EventCenter::Reset();
        TimeHelper::Reset();
        engine::EventSystem::Reset();
        engine::Input::Reset();
        AssetWorld::TearDown();
        engine::NativeSide::Reset();
    }

    // Loads analytics rules that send "<target>" for a button report of that target.
    void AnalyticsFor(const std::vector<std::string>& targets) {
        std::string rules = R"({"type": 1, "info": [)";
        for (size_t i = 0; i < targets.size(); ++i)
            rules += (i ? "," : "") + std::string(R"({"eventID": ")") + targets[i] + R"(", "type": 7, "MissionID": 0, "targetID": ")" +
                     targets[i] + R"(", "maxSendCount": -1})";
        rules += "]}";
        Analytics::SetTextLoader([rules](const std::string&, std::function<void(std::optional<std::string>)> done) { done(rules); });
        Analytics::SetBackEnds({SDK::E_AnalyticsType::FireBase});
        auto process = std::make_shared<AsyncLoadProcess>();
        Analytics::Init(process);
        ASSERT_TRUE(process->IsDone());
    }

    // The analytics events sent since the last call.
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& c : engine::NativeSide::Calls())
            if (c.method == "OnEvent") out.push_back(c.args.at(0));
        engine::NativeSide::ClearCalls();
        return out;
    }

    // A box with an image, size `size`, centred at `pos` from the screen's centre (screen
    // position (960 + x, 540 + y)).
    engine::RectTransform* Box(const std::string& name, engine::Vector2 pos, engine::Vector2 size = {200, 100},
                               engine::RectTransform* parent = nullptr) {
        engine::RectTransform* rt = engine::RectTransform::Create(*world, name, parent ? parent : screen);
        rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        rt->gameObject()->AddComponent<engine::Image>();
        return rt;
    }
    template <class T>
    T* Widget(const std::string& name, engine::Vector2 pos, engine::RectTransform* parent = nullptr) {
        return Box(name, pos, {200, 100}, parent)->gameObject()->template AddComponent<T>();
    }
    static engine::Vector2 At(engine::Vector2 pos) { return {960 + pos.x, 540 + pos.y}; }

    std::shared_ptr<Config> config;
    std::vector<std::string> sounds;
    engine::SceneObject* root = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    engine::RectTransform* screen = nullptr;
};

}  // namespace Module::Testing
