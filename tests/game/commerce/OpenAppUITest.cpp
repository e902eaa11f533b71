// The opening screen: it lifts the start-up loading screen, plays the cut-scene and runs its
// continuation once at the cut-scene's end; the notice panel holds the game clock and the
// cut-scene; refreshes replace or clear the continuation; the Chinese-market objects; teardown.
#include "game/commerce/OpenAppUI.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "GateScreensWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/UIDriver.h"
#include "framework/core/Channel.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"

namespace Game {
namespace {

using engine::PlayState;
using Module::ChannelType;
using Module::TimeHelper;
using Module::UIArgs;
using Module::UIController;
using Module::UITweenType;

// Taps and text reads in this file append a child path to this prefix, such as "/TipWindow/Close",
// so a move of the window in the scene needs a change here only.
constexpr const char* kView = "UIRoot/Canvas/Windows/OpenAppUI";
constexpr int kFramesPerSecond = 30;  // WindowWorld's frame step

class OpenAppUITest : public Testing::GateScreensWorld {
public:
    // The start-up's last step: the loading screen is up, then the opening screen is opened with
    // a continuation that counts its runs.
    void OpenFromStartUp() {
        // The freeze under "uiLoading" is asserted before the screen opens. Without that, a test
        // that later finds the key gone could pass although the loading screen was never up.
        Module::Loading::Open("uiLoading", "AppStart");
        ASSERT_TRUE(Frozen("uiLoading"));
        // The continuation travels as the first argument. Its type matters: the refresh cases
        // below show that a first argument of another type clears the stored action.
        UIController::Instance().Open("OpenAppUI", UITweenType::None, UIArgs{Continuation("MainUI")});
        Settle();
        // The view is looked up after Settle, and its timeline is asserted here because Director()
        // dereferences both without a check.
        view = ViewAs<OpenAppUI>("OpenAppUI");
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->timeline.Get(), nullptr);
    }

    // The name is captured by value, so an action stays valid after the call that made it and each
    // one logs its own label. The return type is exactly std::function<void()>, the type the
    // screen accepts as a continuation, rather than a bare lambda.
    std::function<void()> Continuation(std::string name) {
        return [this, name] { runs.push_back(name); };
    }

    // Looks for one key in the freeze list. isFreezed() has no key, so it cannot tell which holder
    // is responsible; tests use both to show that this holder left and that no other remains.
    static bool Frozen(const std::string& key) {
        for (const Module::FreezeKey& k : Module::UICommpont::GetFreezeList())
            if (k == Module::FreezeKey(key)) return true;
        return false;
    }

    // The added half rounds to the nearest frame before the cast truncates. 5.8 s is 174 frames,
    // and a float product slightly below 174 would otherwise lose one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    engine::PlayableDirector& Director() const { return *view->timeline.Get(); }
    bool TipShown() const { return view->tipWindow->activeSelf(); }

    // Not owned: the scene holds the component. It is null until OpenFromStartUp sets it, so
    // Director() and TipShown() may be called only after that.
    OpenAppUI* view = nullptr;
    std::vector<std::string> runs;
};

TEST_F(OpenAppUITest, OpeningLiftsTheLoadingScreenAndPlaysTheCutSceneThenRunsTheContinuationOnce) {
    engine::LogCapture log;
    OpenFromStartUp();
    EXPECT_FALSE(Frozen("uiLoading"));
    EXPECT_FALSE(Module::UICommpont::isFreezed());
    EXPECT_FALSE(Module::UICommpont::UIRoot()->Find("Canvas/Loading")->gameObject()->activeSelf());
    EXPECT_EQ(Director().state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(Director().duration(), 6.0);
    EXPECT_FALSE(TipShown());

    // 174 frames stop six short of the 6.0 s end, which is frame 180. The next 12 frames cross it,
    // so the two checks bracket the moment the continuation runs.
    Seconds(5.8f);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(Director().state(), PlayState::Playing);
    Seconds(0.4f);
    EXPECT_EQ(runs, (std::vector<std::string>{"MainUI"}));
    EXPECT_EQ(Director().state(), PlayState::Paused);  // played once, released
    // Longer than the whole cut-scene, so a looping timeline would have run the continuation a
    // second time.
    Seconds(10);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
}

TEST_F(OpenAppUITest, TheNoticePanelHoldsTheGameClockAndTheCutSceneUntilClosed) {
    OpenFromStartUp();
    Seconds(2);
    const double before = Director().time();
    // Proves that the cut-scene was moving before the pause. Otherwise the equal times compared
    // below could come from a timeline that never started.
    EXPECT_GT(before, 1.9);

    ASSERT_TRUE(engine::UIDriver::Tap(std::string(kView) + "/TipBtn"));
    EXPECT_TRUE(TipShown());
    EXPECT_TRUE(TimeHelper::isPause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the pause stops the engine's scaled time
    // Ten seconds of frames exceed the 4 s left of the cut-scene, so a timeline that ignored the
    // pause would have ended and run the continuation.
    Seconds(10);
    EXPECT_DOUBLE_EQ(Director().time(), before);
    EXPECT_TRUE(runs.empty());

    ASSERT_TRUE(engine::UIDriver::Tap(std::string(kView) + "/TipWindow/Close"));
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(TimeHelper::isPause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Only unpaused time counts: 2 + 3.8 = 5.8 s is still short of the 6.0 s end, and 0.4 s more
    // passes it. The ten paused seconds add nothing.
    Seconds(3.8f);
    EXPECT_TRUE(runs.empty());
    Seconds(0.4f);
    EXPECT_EQ(runs, (std::vector<std::string>{"MainUI"}));
}

TEST_F(OpenAppUITest, RefreshArgumentsReplaceClearOrKeepTheContinuation) {
    struct Case {
        const char* name;
        UIArgs args;
        std::vector<std::string> expected;
    };
    // The first argument decides: an action of the right type replaces the stored one, anything
    // else clears it, and an empty list leaves it alone. An empty function has the right type but
    // nothing to run, so it also ends with no run.
    const std::vector<Case> cases = {
        {"another action", {Continuation("Other")}, {"Other"}},
        {"a text first", {std::string("MainUI")}, {}},
        {"an empty action first", {std::function<void()>()}, {}},
        {"a different callable type", {std::function<void(int)>([](int) {})}, {}},
        {"no arguments", {}, {"MainUI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runs.clear();
        view = ViewAs<OpenAppUI>("OpenAppUI");
        // Only a pass that finds no open view goes through the start-up. Later passes reuse the
        // same screen, which is what makes the Open call below a refresh.
        if (!view) OpenFromStartUp();
        // Gives every case the same starting continuation. The row without arguments needs it,
        // since it expects "MainUI" to survive the refresh.
        view->Refresh({Continuation("MainUI")});
        UIController::Instance().Open("OpenAppUI", UITweenType::None, c.args);  // on top: refreshed only
        Settle();
        // The timeline is released after one run, so later cases must start it again to reach its
        // end. 6.5 s is 195 frames, past the marker at frame 180.
        Director().Play();
        Seconds(6.5f);
        EXPECT_EQ(runs, c.expected);
    }
}

TEST_F(OpenAppUITest, AContinuationThatClearsItselfWhileRunningRunsOnce) {
    OpenFromStartUp();
    // The action clears the stored continuation from inside its own call. The handler therefore
    // has to keep the running callable alive outside the member, or the captured `this` would be
    // destroyed in mid-call. The second TimelineComplete then finds nothing to run.
    view->Refresh({std::function<void()>([this] {
        runs.push_back("first");
        view->Refresh({std::string("cleared")});  // replaces the member that is running
    })});
    view->TimelineComplete();
    view->TimelineComplete();
    EXPECT_EQ(runs, (std::vector<std::string>{"first"}));
}

TEST_F(OpenAppUITest, TheChineseMarketObjectsShowOnlyOnChineseChannels) {
    struct Case {
        ChannelType channel;
        bool shown;
    };
    for (const Case& c : {Case{ChannelType::googlePlay, false}, Case{ChannelType::AppStore, false},
                          Case{ChannelType::Vivo, true}, Case{ChannelType::AppStoreCN, true}, Case{ChannelType::TapTap, true}}) {
        SCOPED_TRACE(Module::Channel::Name(c.channel));
        // Set before Init, because that is the call that reads the channel and switches the
        // objects; instantiating the prefab leaves them hidden.
        Module::Channel::SetChannel(c.channel);
        engine::SceneObject* o =
            engine::Assets::Instantiate("Assets/Bundles/UI/OpenAppUI/OpenAppUI.prefab", Module::UICommpont::winParent());
        ASSERT_NE(o, nullptr);
        auto* opening = o->GetComponent<OpenAppUI>();
        ASSERT_NE(opening, nullptr);
        // A fixed count keeps the loops below from passing on an empty list.
        ASSERT_EQ(opening->chinaObj.size(), 2u);
        for (const auto& object : opening->chinaObj) EXPECT_FALSE(object->activeSelf());  // hidden as authored
        opening->Init("OpenAppUI");
        for (const auto& object : opening->chinaObj) EXPECT_EQ(object->activeSelf(), c.shown) << object->name();
        // The frame after Destroy lets the removal finish before the next channel's instance is
        // placed under the same parent.
        world->Destroy(o);
        Frames(1);
    }
}

TEST_F(OpenAppUITest, TheScreenContentIsWired) {
    Module::Channel::SetChannel(ChannelType::Vivo);
    OpenFromStartUp();
    EXPECT_EQ(view->tipBtn->name(), "TipBtn");
    EXPECT_EQ(view->closeTipBtn->name(), "Close");
    EXPECT_EQ(view->tipWindow->name(), "TipWindow");
    // With playOnAwake off, the playback seen after opening has to be started by code.
    EXPECT_FALSE(Director().playOnAwake);
    EXPECT_EQ(Director().extrapolationMode, engine::DirectorWrapMode::None);
    // Game time follows the engine's time scale, which is why pausing the game clock also holds
    // the cut-scene.
    EXPECT_EQ(Director().timeUpdateMode, engine::DirectorUpdateMode::GameTime);
    // One marker, placed exactly at the 6.0 s duration, is what ties the end of the cut-scene to
    // the continuation. A second one with the same signal would call the handler again.
    ASSERT_EQ(Director().playableAsset->markers().size(), 1u);
    EXPECT_EQ(Director().playableAsset->markers()[0].signal, OpenAppUI::kTimelineComplete);
    EXPECT_DOUBLE_EQ(Director().playableAsset->markers()[0].time, 6.0);
    EXPECT_EQ(engine::UIDriver::ReadText(std::string(kView) + "/HealthAdvice"),
              "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。");
    ASSERT_TRUE(engine::UIDriver::Tap(std::string(kView) + "/TipBtn"));
    // value_or("") makes a missing text object fail in the same way as an empty text.
    EXPECT_FALSE(engine::UIDriver::ReadText(std::string(kView) + "/TipWindow/Panel/Content").value_or("").empty());
}

TEST_F(OpenAppUITest, DestroyingTheViewLeavesNoListenerBehind) {
    OpenFromStartUp();
    // The pointers are taken while the view still exists. Only the view component is destroyed
    // below, so the buttons and the director outlive it and can be asked for their listeners.
    engine::Button* tip = view->tipBtn.Get();
    engine::Button* close = view->closeTipBtn.Get();
    engine::PlayableDirector* director = view->timeline.Get();
    EXPECT_EQ(tip->onClick.GetListenerCount(), 1);
    EXPECT_EQ(close->onClick.GetListenerCount(), 1);
    EXPECT_EQ(director->onMarker.GetListenerCount(), 1);
    world->DestroyImmediate(view);
    EXPECT_EQ(tip->onClick.GetListenerCount(), 0);
    EXPECT_EQ(close->onClick.GetListenerCount(), 0);
    EXPECT_EQ(director->onMarker.GetListenerCount(), 0);
    tip->Press();  // nothing left to call
    EXPECT_FALSE(TimeHelper::isPause());
    // Runs past the 6.0 s marker, so a listener left on the director would have had its chance to
    // run the continuation.
    Seconds(7);
    EXPECT_TRUE(runs.empty());
}

}  // namespace
}  // namespace Game
