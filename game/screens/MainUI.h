#pragma once
// MainUI: the home screen outside a level ("MainUI"). Continue the saved level, a new game (the
// first time through the menu scene's intro straight into the first level, later the level
// panel), settings, collection, store, daily tasks, achievements, rank and gallery; on
// Chinese-market channels the play-age notice and clear data, the more-games page on Oppo, the
// in-app web page on AppStoreCN. The back key asks before quitting; every question answers the
// back key with its cancel choice, so a back press never quits, deletes or saves by itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WebView.h"
#include "framework/core/Delegate.h"
#include "framework/ui/RedPoint.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class MainUI : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "MainUI";
    static constexpr const char* IntroSeenKey = "UITimeline";
    static constexpr const char* IosMoreGameKey = "OpenIosMoreGame";
    static constexpr int32_t FirstMission = 17001;
    // The content setting naming the in-app web page.
    static constexpr const char* WebPageSetting = "WebPageUrl";

    engine::Ref<engine::SceneObject> mainPanel;
    engine::Ref<Module::UIBtnBase> continueBtn;
    engine::Ref<Module::UIBtnBase> newgameBtn;
    engine::Ref<Module::UIBtnBase> setBtn;
    engine::Ref<Module::UIBtnBase> collectionBtn;
    engine::Ref<Module::RedPoint> collectiontip;
    engine::Ref<engine::SceneObject> levelPanel;
    engine::Ref<Module::UIBtnBase> levelBackBtn;
    engine::Ref<Module::UIBtnBase> storebtn;
    engine::Ref<Module::UIBtnBase> dailyTaskBtn;
    engine::Ref<Module::RedPoint> tasktip;
    engine::Ref<Module::UIBtnBase> achieveBtn;
    engine::Ref<Module::RedPoint> achievetip;
    std::vector<engine::Ref<Module::UIBtnBase>> rankBtn;
    engine::Ref<Module::UIBtnBase> ageTipBtn;
    engine::Ref<Module::UIBtnBase> clearData;
    engine::Ref<Module::UIBtnBase> moreGameBtn;
    engine::Ref<engine::SceneObject> qqLabel;
    engine::Ref<Module::UIBtnBase> iosMoreGame;
    engine::Ref<Module::UIBtnBase> otherBtn;
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<engine::Text> otherLable;

    // The in-app web page while one is open.
    std::shared_ptr<engine::WebView> webView;
    // The in-app web page's address (content setting "WebPageUrl").
    std::string url;

    MainUI();

    void OnChildStart() override;
    void OnOpenComplete() override;
    void Refresh(const Module::UIArgs& args) override;
    void OnExit(const Module::UIArgs& args) override;

    // Hears every completed open of the menu (the runner narrates it).
    static Module::Delegate<MainUI&>& onOpened();

    void OnContinue();
    void ClickNewGame();
    void OnClickSetBtn();
    void OpenOtherPanel();
    void BackBtn();
    void OpenCollection();
    void OpenStore();
    void OpenDailyTask();
    void OpenAchievement();
    void OnRankButton(int32_t i);
    void OnAgeTipBtn();
    void OnClearData();
    void OpenMoreGame();
    void IosMoreGame();

    // The main menu's buttons shown now, by object name (the runner prints them).
    std::vector<std::string> ShownButtons() const;

protected:
    void OnEnable() override;
};

}  // namespace Game
