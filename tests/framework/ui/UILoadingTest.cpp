// The loading screen of the UI scene: shown between the loading service's open and close, its
// two texts in order on real time, and no stale second text.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/time/Async.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UILoading.h"
#include "framework/ui/WindowWorld.h"

namespace Module {
namespace {

class UILoadingTest : public Testing::WindowWorld {
public:
    void SetUp() override {
        WindowWorld::SetUp();
        engine::Transform* place = UICommpont::UIRoot()->Find("Canvas/Loading");
        ASSERT_NE(place, nullptr);
        loading = place->gameObject()->GetComponent<UILoading>();
        ASSERT_NE(loading, nullptr);
    }
    void TearDown() override {
        TimeHelper::Continue();
        WindowWorld::TearDown();
        Loading::ResetHandlers();
    }
    // Frames with the waits polled (the system tick does it in the game).
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            Async::Update();
        }
    }
    bool Shown() const { return loading->gameObject()->activeSelf(); }
    bool TitleShown() const { return loading->title->gameObject()->activeSelf(); }
    const std::string& Title() const { return loading->title->text; }
    static std::vector<std::any> Texts(const char* a, const char* b) { return {std::string(a), std::string(b)}; }

    UILoading* loading = nullptr;
};

TEST_F(UILoadingTest, ItStartsHiddenAndShowsForAnyStyle) {
    EXPECT_FALSE(Shown());
    for (const char* style : {"uiLoading", "Scene"}) {
        Loading::Open(style, "k");
        EXPECT_TRUE(Shown());
        EXPECT_EQ(loading->canvasGroup->alpha, 1);
        EXPECT_FALSE(TitleShown());
        Loading::Close(style, "k");
        EXPECT_FALSE(Shown());
        EXPECT_EQ(loading->canvasGroup->alpha, 0);
    }
}

TEST_F(UILoadingTest, TheSecondTextFollowsAfterOneAndAHalfSecondsOfRealTimeAlsoWhilePaused) {
    TimeHelper::Pause();  // the save step pauses the game
    Loading::Open(UILoading::uiLoading, "save", Texts("正在保存", "保存完成"));
    EXPECT_TRUE(TitleShown());
    EXPECT_EQ(Title(), "正在保存");
    Run(44);  // 44 / 30 s
    EXPECT_EQ(Title(), "正在保存");
    Run(2);
    EXPECT_EQ(Title(), "保存完成");
    Loading::Close(UILoading::uiLoading, "save");
    EXPECT_FALSE(TitleShown());
    Loading::Open(UILoading::uiLoading, "k");
    EXPECT_FALSE(TitleShown());  // closing hid the title
}

TEST_F(UILoadingTest, OneTextStays) {
    Loading::Open(UILoading::uiLoading, "k", {std::string("Loading")});
    Run(60);
    EXPECT_EQ(Title(), "Loading");
    EXPECT_TRUE(TitleShown());
}

TEST_F(UILoadingTest, AClosedOrReopenedScreenNeverShowsAnEarlierSecondText) {
    Loading::Open(UILoading::uiLoading, "a", Texts("first", "second"));
    Run(10);
    Loading::Close(UILoading::uiLoading, "a");
    Loading::Open(UILoading::uiLoading, "b");
    Run(60);
    EXPECT_FALSE(TitleShown());

    Loading::Open(UILoading::uiLoading, "c", Texts("one", "two"));
    Run(10);
    Loading::Open(UILoading::uiLoading, "d", Texts("three", "four"));
    Run(40);  // 1.67 s after the first open, 1.33 s after the second
    EXPECT_EQ(Title(), "three");
    Run(10);
    EXPECT_EQ(Title(), "four");
}

TEST_F(UILoadingTest, ADestroyedScreenLeavesTheLoadingService) {
    Loading::Open(UILoading::uiLoading, "a", Texts("first", "second"));
    engine::DestroyImmediate(loading->gameObject());
    Run(60);  // the pending text has nowhere to go
    Loading::Open(UILoading::uiLoading, "b");
    Loading::Close(UILoading::uiLoading, "b");
}

}  // namespace
}  // namespace Module
