/*
 * Runs the home menu: button clicks are wired once at child start, red dots and the collection
 * button are refreshed at each enable, and each click then opens a window, asks a question or
 * enters a battle. Levels are entered through BattleController, either from the save or as a
 * restart, with missions looked up in the shared mission list. The first new game is told apart by
 * the entry's flag together with a stored key, and that key is written only when the first level
 * is about to start. Layout references are tested before use, so an unset one is skipped.
 */
#include "game/screens/MainUI.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "framework/actor/GlobleTrigger.h"
#include "framework/assets/Language.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/Channel.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/data/ClearData.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/native/CommonBase.h"
#include "framework/native/SDKMgr.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UISceneCtrl.h"
#include "game/commerce/Commercialize.h"
#include "game/level/BattleController.h"
#include "game/level/BattleProcedure.h"
#include "game/level/Mission.h"
#include "game/player/PlayerCtrl.h"
#include "game/progression/Achievement.h"
#include "game/progression/Collection.h"
#include "game/progression/DailyTask.h"
#include "game/screens/ScreenButtons.h"
#include "game/screens/WebPage.h"

namespace Game {
namespace {

using Module::UIBtnBase;
using Module::UITweenType;

std::string Text(std::string_view key) { return Module::Language::GetContent(key); }

void Show(const engine::Ref<UIBtnBase>& button, bool active) {
    if (UIBtnBase* b = button.Get()) b->OnActive(active);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// A red-dot target list over entries the registries own.
template <class T>
Module::RedPoint::Targets Targets(const std::vector<std::unique_ptr<T>>& list) {
    Module::RedPoint::Targets out;
    // Aliasing an empty shared_ptr gives a pointer that owns nothing: get() returns the entry, but
    // the use count is 0. The registry must therefore keep the entry alive as long as the dot uses
    // it, and a weak_ptr made from this one would count as expired at once.
    for (const auto& entry : list) out.push_back(std::shared_ptr<Module::IRedPoint>(std::shared_ptr<void>(), entry.get()));
    return out;
}

// The result is a borrowed pointer into the mission list, or null when no entry has the id;
// callers must test it.
Mission* FindMission(int32_t id) {
    for (const auto& mission : Mission::missionList())
        if (mission->id() == id) return mission.get();
    return nullptr;
}

}  // namespace

// The address is read once, at construction, so a later change of the setting does not reach this
// view. With no address the url stays empty and IosMoreGame only logs.
MainUI::MainUI() { url = WebPage::Address(WebPageSetting).value_or(""); }

void MainUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(continueBtn, this, &MainUI::OnContinue);
    WireClick(newgameBtn, this, &MainUI::ClickNewGame);
    WireClick(setBtn, this, &MainUI::OnClickSetBtn);
    WireClick(otherBtn, this, &MainUI::OpenOtherPanel);
    WireClick(levelBackBtn, this, &MainUI::BackBtn);
    WireClick(collectionBtn, this, &MainUI::OpenCollection);
    WireClick(storebtn, this, &MainUI::OpenStore);
    WireClick(dailyTaskBtn, this, &MainUI::OpenDailyTask);
    WireClick(achieveBtn, this, &MainUI::OpenAchievement);
    // These buttons are only ever switched on here, never off, so on other channels they keep the
    // state the layout gave them.
    if (Module::Channel::isChina()) {
        Show(ageTipBtn, true);
        Show(clearData, true);
        WireClick(ageTipBtn, this, &MainUI::OnAgeTipBtn);
        WireClick(clearData, this, &MainUI::OnClearData);
        if (Module::Channel::channel() == Module::ChannelType::Oppo) {
            SetActive(qqLabel, true);
            Show(moreGameBtn, true);
            WireClick(moreGameBtn, this, &MainUI::OpenMoreGame);
        }
    }
    // Unlike the buttons above, this one is set both ways, so the layout's state does not matter.
    // Its listener is wired on every channel, but only AppStoreCN shows the button.
    Show(iosMoreGame, Module::Channel::channel() == Module::ChannelType::AppStoreCN);
    WireClick(iosMoreGame, this, &MainUI::IosMoreGame);
    const engine::Ref<MainUI> self(this);
    for (size_t i = 0; i < rankBtn.size(); ++i) {
        // The index is captured by value because the loop variable is gone by the time of a click.
        // The view is reached through a Ref tested at that moment, so a click that outlives the
        // view does nothing.
        if (UIBtnBase* b = rankBtn[i].Get()) b->AddListener([self, i] {
            if (MainUI* v = self.Get()) v->OnRankButton(static_cast<int32_t>(i));
        });
    }
    // This relies on the order of CommonStation: any value after Running lifts the lock look. It
    // changes the look only; OpenOtherPanel makes its own test with isComplete().
    if (const Mission* first = FindMission(FirstMission); first && first->station() > CommonStation::Running) {
        SetActive(lockIcon, false);
        if (engine::Text* label = otherLable.Get()) label->color.a = 1;
    }
    Module::AudioPlay::PlayBackGroundMusic("BGM_aiji", Module::AudioFlag::None, false);
    Commercialize::QueryPurchases();
}

Module::Delegate<MainUI&>& MainUI::onOpened() {
    // A function-local static is built on first use and shared by all instances, so listeners can
    // subscribe before a menu exists.
    static Module::Delegate<MainUI&> opened;
    return opened;
}

void MainUI::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    if (!onOpened().Empty()) onOpened().Invoke(*this);
}

void MainUI::OnEnable() {
    UIViewBase::OnEnable();
    // The target lists are rebuilt on every enable, so entries added to the registries since the
    // last visit are picked up.
    if (Module::RedPoint* dot = achievetip.Get()) dot->SetTarget(Targets(Achievement::allAchievement()));
    if (Module::RedPoint* dot = tasktip.Get()) dot->SetTarget(Targets(DailyTask::dailyTask()));
    if (Module::RedPoint* dot = collectiontip.Get()) dot->SetTarget(Targets(Collection::collectionList()));
    if (UIBtnBase* b = collectionBtn.Get()) b->gameObject()->SetActive(Collection::IsValidCount() > 0);
}

void MainUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    if (!Module::LocalSave::hasSave())
        if (UIBtnBase* b = continueBtn.Get()) b->gameObject()->SetActive(false);
    // The payload is passed on unchanged as the popup's arguments, so whatever fires this trigger
    // must supply what NewDifficulty expects.
    Module::GlobleTrigger::Trigger(std::string(Mission::MissionCompleteTrigger), [](const Module::GlobleTrigger::Payload& payload) {
        Module::UIController::Instance().Popup("NewDifficulty", UITweenType::None, payload);
    });
}

// The saved mission id is compared as text with each mission's decimal id: "17001" finds mission
// 17001, while "017001" would find none. A missing key or an unmatched id leaves the menu as it
// is.
void MainUI::OnContinue() {
    const std::optional<std::string> saved =
        Module::LocalSaveFile::GetString(Module::LocalSave::savePath, BattleProcedure::BattleMissionKey);
    if (!saved) return;
    for (const auto& mission : Mission::missionList()) {
        if (std::to_string(mission->id()) != *saved) continue;
        BattleController::Instance().EnterBattle(mission.get(), EnterNodeType::FromSave);
        return;
    }
}

void MainUI::ClickNewGame() {
    // The entry's first-game flag; a process whose entry has not said otherwise is fresh.
    const std::function<bool()>& first = PlayerCtrl::entry().firstGame;
    const bool firstGame = first ? first() : true;
    // Only the key's presence counts, not its value. Either condition is enough for the level
    // panel, so a fresh process with the key stored skips the intro as well.
    if (!firstGame || Module::LocalFileMgr::ContainKey(IntroSeenKey)) {
        SetActive(levelPanel, true);
        return;
    }
    // The lambda captures nothing, so it can run after the menu has been hidden. The key is
    // written here rather than at the click, so an intro that never reaches this callback is
    // offered again next time.
    auto enter = [] {
        Module::LocalFileMgr::SetInt(IntroSeenKey, 1);
        if (Mission* mission = FindMission(FirstMission)) BattleController::Instance().EnterBattle(mission, EnterNodeType::Restart);
    };
    Module::UISceneCtrl* scene = Module::UISceneCtrl::Instance();
    if (!scene || !scene->timeline) {
        // Without the menu scene's intro the level starts at once; the menu stays as it is.
        engine::Log::Info("MainUI: no menu-scene intro; the first level starts at once");
        enter();
        return;
    }
    // The menu is hidden before the timeline starts so that it does not cover the intro.
    gameObject()->SetActive(false);
    scene->PlayTimeline(enter);
}

void MainUI::OnClickSetBtn() { Module::UIController::Instance().Open("SettingUI", UITweenType::None); }

void MainUI::OpenOtherPanel() {
    if (const Mission* first = FindMission(FirstMission); first && first->isComplete()) {
        Module::UIController::Instance().Open("ArtUI", UITweenType::Fade);
        return;
    }
    Module::CommonPopup::Popup(Text("701"), Text("725"), nullptr, {Module::PupupOption(nullptr, Text("702"))});
}

void MainUI::BackBtn() { SetActive(levelPanel, false); }

void MainUI::OpenCollection() { Module::UIController::Instance().Open("CollectionUI", UITweenType::None); }

void MainUI::OpenStore() { Commercialize::OpenStore(); }

// Daily tasks and achievements share one window, and the string argument picks between them. It is
// wrapped as std::string on purpose: a bare literal would be stored in the any as const char*, and
// an any_cast to std::string would then fail.
void MainUI::OpenDailyTask() { Module::UIController::Instance().Open("DailyTask", UITweenType::None, {std::any(std::string("DailyTask"))}); }

void MainUI::OpenAchievement() {
    Module::UIController::Instance().Open("DailyTask", UITweenType::None, {std::any(std::string("Achievement"))});
}

void MainUI::OnRankButton(int32_t i) { Module::UIController::Instance().Open("RankUI", UITweenType::None, {std::any(i)}); }

void MainUI::OnAgeTipBtn() { Module::UIController::Instance().Popup("AgeTipPopup", UITweenType::Fade); }

// The texts are literals rather than language keys; the button is wired only on Chinese channels.
void MainUI::OnClearData() {
    std::vector<Module::PupupOption> options;
    options.emplace_back(
        [] {
            // The back switch is turned off and the question closed before the wipe begins, so
            // neither can interfere while the data is being cleared.
            Module::UIController::Instance().SetCanPhysiceback(false);
            Module::CommonPopup::Close();
            Module::ClearData::Execute();
        },
        "确定");
    options.push_back(Module::PupupOption::Cancel(nullptr, "取消"));
    Module::CommonPopup::Popup("提示", "删除存档将导致所有数据丢失,且无法找回.\n你确定要这么做么?", nullptr, std::move(options));
}

void MainUI::OpenMoreGame() {
    if (auto common = Module::SDK::SDKMgr::GetInstance().MyCommon()) common->JumpLeisureSubject();
}

void MainUI::IosMoreGame() {
    // The key is stored on every tap, even when a page is already open or there is no address to
    // load.
    Module::LocalFileMgr::SetInt(IosMoreGameKey, 1);
    if (webView) return;
    if (url.empty()) {
        engine::Log::Info("MainUI: the in-app web page has no allowed address; nothing opens");
        return;
    }
    webView = std::make_shared<engine::WebView>();
    webView->SetZoomEnabled(true);
    webView->SetFrame(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));
    webView->Load(url);
    webView->ShowToolBar(true, false);
    webView->Show(false, false);
    const engine::Ref<MainUI> self(this);
    // Dropping the pointer on close is what lets the next tap open a page again, since a non-null
    // webView makes IosMoreGame return early.
    webView->onClosed = [self] {
        if (MainUI* v = self.Get()) v->webView.reset();
    };
}

// One back press undoes one layer: an open popup first, then the level panel, and only then comes
// the quit question. The base OnExit is not called, so the menu itself stays open.
void MainUI::OnExit(const Module::UIArgs& args) {
    (void)args;
    if (Module::CommonPopup::isPopup) {
        Module::CommonPopup::PhysicsBtnBack();
        return;
    }
    if (engine::SceneObject* panel = levelPanel.Get(); panel && panel->activeSelf()) {
        panel->SetActive(false);
        return;
    }
    std::vector<Module::PupupOption> options;
    options.emplace_back([] { engine::Application::Quit(); }, Text("1112"));
    options.push_back(Module::PupupOption::Cancel(nullptr, Text("703")));
    Module::CommonPopup::Popup(Text("701"), Text("711"), nullptr, std::move(options));
}

// The order is fixed, with rank buttons last. A button counts as shown only if its parents are
// active too, so hiding the whole menu empties the list. The level panel's back button is not
// included.
std::vector<std::string> MainUI::ShownButtons() const {
    std::vector<std::string> out;
    const std::vector<const engine::Ref<UIBtnBase>*> buttons = {&continueBtn, &newgameBtn, &setBtn, &collectionBtn, &storebtn,
                                                                &dailyTaskBtn, &achieveBtn, &ageTipBtn, &clearData, &moreGameBtn,
                                                                &iosMoreGame, &otherBtn};
    std::vector<const engine::Ref<UIBtnBase>*> all = buttons;
    for (const auto& rank : rankBtn) all.push_back(&rank);
    for (const auto* ref : all)
        if (const UIBtnBase* b = ref->Get(); b && b->gameObject()->activeInHierarchy()) out.push_back(b->gameObject()->name());
    return out;
}

}  // namespace Game
