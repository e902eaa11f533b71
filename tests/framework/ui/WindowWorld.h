#pragma once
// A world with the UI scene loaded, the UI bindings registered, the window manager ticked once
// per frame (as the system tick does) and a recording view type "RecView": every hook of every
// view and every window event on the bus goes into one log, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/ui/UIComponents.h"
#include "framework/assets/AssetWorld.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/time/Async.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/ScreenServiceComponents.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "framework/ui/UISequence.h"
#include "framework/ui/UIViewBase.h"

namespace Module::Testing {

inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

// A view that writes "<window>.<hook>" for each hook it is called with.
class RecView : public UIViewBase {
public:
    // When set, ExitAnimator keeps its finish for the test to call.
    bool holdExit = false;
    std::function<void()> heldExit;

    void OnChildStart() override { Note("OnChildStart"); }
    void OnOpenStart() override { Note("OnOpenStart"); }
    void OnOpenComplete() override { Note("OnOpenComplete"); }
    void OnCloseStart() override { Note("OnCloseStart"); }
    void OnCloseComplete() override { Note("OnCloseComplete"); }
    void Refresh(const UIArgs& args) override { Note("Refresh(" + std::to_string(args.size()) + ")"); }
    void OnExit(const UIArgs& args) override {
        Note("OnExit");
        UIViewBase::OnExit(args);
    }
    void EnterAnimator(std::function<void()> finish) override {
        Note("EnterAnimator");
        UIViewBase::EnterAnimator(std::move(finish));
    }
    void ExitAnimator(std::function<void()> finish) override {
        Note("ExitAnimator");
        if (holdExit) {
            heldExit = std::move(finish);
            return;
        }
        UIViewBase::ExitAnimator(std::move(finish));
    }

private:
    void Note(const std::string& hook) { HookLog().push_back(winName + "." + hook); }
};

// Ticks the window manager at the per-frame phase, first.
class WindowTicker : public engine::Behaviour {
public:
    WindowTicker() { SetExecutionOrder(-10000); }

protected:
    void Update() override { UIController::Instance().Update(); }
};

class WindowWorld : public AssetWorld {
public:
    void SetUp() override {
        AssetWorld::SetUp();
        ResetWindows();
        engine::RegisterUIComponents();
        RegisterUIFrameworkComponents();
        RegisterScreenServiceComponents();
        RegisterViewFields<RecView>("RecView").Field("holdExit", &RecView::holdExit);
        auto scene = engine::Assets::LoadSceneAsync("Assets/Bundles/Scenes/UIScene.scene", engine::LoadSceneMode::Single);
        Frames(2);
        ASSERT_TRUE(scene.IsDone());
        ASSERT_NE(UICommpont::UIRoot(), nullptr);
        world->CreateObject("Ticker")->AddComponent<WindowTicker>();
        for (const char* name : {"UIOpenStart", "UIOpenComplete", "UICloseStart", "Event_OpenUI", "Event_CloseUI"}) {
            const std::string id = name;
            subscriptions.push_back(EventCenter::Subscribe<std::string>(id, [id](const std::string& win) {
                HookLog().push_back(id + ":" + win);
            }));
        }
    }

    void TearDown() override {
        subscriptions.clear();
        ResetWindows();
        AssetWorld::TearDown();
        ResetWindows();
    }

    static void ResetWindows() {
        if (UIController::HasInstance()) UIController::Instance().Dispose();
        UISequence::Reset();
        UIViewBase::SetMessageBoxBack(nullptr);
        CommonPopup::Reset();
        EventCenter::Reset();
        TimeHelper::Reset();
        Async::Reset();
        HookLog().clear();
    }

    // A view prefab "UI/<name>/<name>.prefab" with a recording view.
    static void View(const std::string& name, const std::string& fields = "{}") {
        engine::Assets::RegisterText("Assets/Bundles/UI/" + name + "/" + name + ".prefab",
                                     R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "RecView", "fields": )" +
                                         fields + "}]}");
    }

    // Frames until the manager is idle with nothing queued (at most `limit`).
    void Settle(int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            UIController& ui = UIController::Instance();
            if (!ui.isBusy && ui.readyOpenWindow().empty() && ui.readyCloseWin().empty() && !UICommpont::isFreezed() &&
                Settled())
                return;
            Frames(1);
        }
        FAIL() << "the window manager did not settle";
    }

    // No transition animation running on any record.
    static bool Settled() {
        for (const auto& [name, record] : UIController::Instance().windows())
            if (record->uiTweener.IsActive()) return false;
        return true;
    }

    static std::vector<std::string> TakeLog() {
        std::vector<std::string> log = std::move(HookLog());
        HookLog().clear();
        return log;
    }

    static std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (const auto& record : UIController::Instance().winList()) names.push_back(record->winName());
        return names;
    }

    static RecView* ViewOf(const std::string& name) {
        return dynamic_cast<RecView*>(UIController::Instance().Get(name)->viewBase());
    }

    std::vector<Subscription> subscriptions;
};

}  // namespace Module::Testing
