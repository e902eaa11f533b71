/*
 * Carries an interaction with a prop through to its reward: either the pick-up view opens and the
 * grant waits for its button, or the prop is retired and granted within the same call. ShowView
 * makes that choice, and the button handler runs later through the IBag pointer handed to the
 * view. Money kinds add a sound to both paths, relics replace the button path with a currency
 * payment and a window sequence, and look-only props reuse the view but grant nothing.
 */
#include "game/level/InteractiveToBag.h"

#include "framework/audio/AudioPlay.h"
#include "framework/core/EnumNames.h"
#include "framework/core/StringFormat.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UISequence.h"
#include "game/commerce/MoneyInfo.h"
#include "game/level/BattleController.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsCreator.h"
#include "game/level/PropsCtrl.h"
#include "game/level/RunLogicalName.h"

namespace Game {
namespace {

constexpr const char* ViewWindow = "BagInteractiveUI";
constexpr const char* HudWindow = "GameUI";

void ReopenHud() { Module::UIController::Instance().Open(HudWindow, Module::UITweenType::Fade, Module::OpenFlag::Insertion); }

// Play can hand back null, in which case there is nothing to set. Ignoring the pause keeps the
// coin audible while the game is paused.
void PlayCoin() {
    if (auto play = Module::AudioPlay::Play(MoneyBase::CoinSound)) play->SetIgnorePause(true);
}

}  // namespace

// --- InteractiveToBag ---

void InteractiveToBag::OpenView() {
    Module::UIController::Instance().Open(ViewWindow, Module::UITweenType::Fade, {static_cast<IBag*>(this)});
}

// Without an entity nothing is granted. Without a spawner the grant still goes through, with id 0
// and no match keys.
void InteractiveToBag::GrantItem() {
    if (!entity) return;
    const int32_t editorId = creator ? creator->id : 0;
    const std::vector<std::string> match = creator ? creator->matchInfo : std::vector<std::string>{};
    entity->GetReward(static_cast<float>(count()), editorId, match, Module::RewardFlag{});
}

// Ask once per interaction, because asking also records. For a once-only kind the first call of a
// run returns true and the next one for the same entity returns false. Without a PropsCtrl nothing
// can be remembered, so the view opens.
bool InteractiveToBag::ShowView() {
    if (OpenShow3DEveryTime()) return true;
    // ShownBefore records the entity, so a kind that shows only once shows the first of a run.
    PropsCtrl* props = BattleController::GetCtrl<PropsCtrl>();
    return !props || !props->ShownBefore(entity);
}

// With the view open nothing is granted yet; the prop stays until OnButtonPutToBag. Otherwise the
// prop is retired first and then granted, the same order as in the button path.
void InteractiveToBag::Take(bool show) {
    if (show) {
        OpenView();
        return;
    }
    CommonRun(Module::EnumToString(RunLogicalName::Destroy));
    GrantItem();
}

bool InteractiveToBag::OnInteractive() {
    Take(ShowView());
    return true;
}

// The save comes last so that it is taken after the prop is retired and the item granted. Outside
// a battle the save is skipped.
void InteractiveToBag::OnButtonPutToBag() {
    DestroyWhileUnActive();
    GrantItem();
    ReopenHud();
    if (BattleController::HasInstance()) BattleController::Instance().Save(SaveFlag::None);
}

std::string InteractiveToBag::GetText(std::string_view kind) { return entity ? entity->GetText(kind) : std::string(); }

std::string InteractiveToBag::modelName() const { return entity ? entity->modelName() : std::string(); }

// The callback is answered with null when there is no entity, so a caller waiting for the model
// still hears back.
void InteractiveToBag::GetModel(ModelCallback callback) {
    if (entity) entity->GetModel(std::move(callback));
    else if (callback) callback(nullptr);
}

// --- MoneyBase ---

Module::InterActiveStyle MoneyBase::interactiveStyle() const { return Module::InterActiveStyle::Handle; }

// The answer is kept in a local because a second ShowView would find the entity already recorded
// and could say the opposite. When the view opens, the coin waits for the button.
bool MoneyBase::OnInteractive() {
    const bool show = ShowView();
    Take(show);
    if (!show) PlayCoin();
    return true;
}

void MoneyBase::OnButtonPutToBag() {
    InteractiveToBag::OnButtonPutToBag();
    PlayCoin();
}

// --- Treasure ---

int32_t Treasure::count() const {
    // A spawner count of 0 or 1 does not override the entity. With a count of 5 the relic pays 5;
    // with a count of 1 and a dbValue of 300 it pays 300.
    if (creator && creator->count >= 2) return creator->count;
    return entity ? entity->dbValue() : 0;
}

// A missing entity or row gives type 0, which falls to cash like every value other than 2.
MoneyInfo* Treasure::moneyInfo() const {
    const int32_t type = entity && entity->dbData ? entity->dbData->CurrencyType : 0;
    return MoneyInfo::GetMoneyEntity(type == 2 ? MoneyType::Gemstone : MoneyType::Cash);
}

std::string Treasure::GetText(std::string_view kind) {
    if (kind == "BagDes") return InteractiveToBag::GetText(kind);
    MoneyInfo* money = moneyInfo();
    if (!money) return std::string();
    return Module::StringFormat::Format(money->GetText(kind), count());
}

void Treasure::GetIcon(std::string_view kind, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (MoneyInfo* money = moneyInfo()) money->GetIcon(kind, std::move(callback));
}

// Bypasses the base handlers, so there is no coin from PlayCoin and no immediate HUD: GetReward
// brings the HUD back when its sequence completes.
void Treasure::OnButtonPutToBag() {
    DestroyWhileUnActive();
    GetReward(static_cast<float>(count()), Module::RewardFlag{});
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::GetProps, std::to_string(creator ? creator->id : 0), true);
}

// The flag passed in is ignored; the currency is paid with NoAudio in every case. The completion
// handler is set before Open, so the HUD's return is in place when the sequence starts. The amount
// comes back unchanged, even when there is no currency to pay.
float Treasure::GetReward(float rewardCount, Module::RewardFlag flag) {
    (void)flag;
    if (MoneyInfo* money = moneyInfo()) money->GetReward(rewardCount, Module::RewardFlag::NoAudio);
    auto sequence = Module::UISequence::Create();
    // The relic window shows this relic; the pointer owns nothing (the prop outlives the window).
    sequence->Add("RelicInfo", Module::UITweenType::Fade, Module::OpenFlag::Inorder,
                  {Module::UnownedReward(static_cast<Module::IRewardObject*>(this))});
    sequence->OnComplete([] { ReopenHud(); });
    Module::UIController::Instance().Close(ViewWindow, Module::UITweenType::Fade);
    sequence->Open();
    return rewardCount;
}

// --- OnlyWatchProps ---

Module::InterActiveStyle OnlyWatchProps::interactiveStyle() const { return Module::InterActiveStyle::Watch; }

// With InterShowTips no window opens here, yet the interaction still counts as handled.
bool OnlyWatchProps::OnInteractive() {
    if (watchStyle == WatchStyle::OpenWatch)
        Module::UIController::Instance().Open(ViewWindow, Module::UITweenType::Fade, {static_cast<IBag*>(this)});
    return true;
}

void OnlyWatchProps::OnButtonPutToBag() { ReopenHud(); }

std::string OnlyWatchProps::GetText(std::string_view kind) { return entity ? entity->GetText(kind) : std::string(); }

std::string OnlyWatchProps::modelName() const { return entity ? entity->modelName() : std::string(); }

void OnlyWatchProps::GetModel(ModelCallback callback) {
    if (entity) entity->GetModel(std::move(callback));
    else if (callback) callback(nullptr);
}

}  // namespace Game
