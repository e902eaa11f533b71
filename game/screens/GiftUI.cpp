/*
 * Builds the branches once in OnChildStart, after which toggles drive the screen. A tab's toggle
 * leads to SelectGiftBranch, which picks a cell and turns on that cell's toggle, and its listener
 * calls SelectGiftItem to fill the detail texts. The talents' state lives in Gift objects shared
 * with GiftCtrl, while the screen itself remembers only the selected branch and cell. OnStudy
 * pays, lets the cell learn, then runs the branch selection and the radar again so both read the
 * new state.
 */
#include "game/screens/GiftUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/assets/Config.h"
#include "framework/assets/Language.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/GameDebug.h"
#include "framework/core/Tools.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIRaderData.h"
#include "game/commerce/Cost.h"
#include "game/commerce/MoneyInfo.h"
#include "game/player/GiftCtrl.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

// Keeps the sound audible while the game is paused; when no sound comes back there is nothing to
// set.
void PlayIgnoringPause(std::string_view clip) {
    if (Module::AudioPlayPtr sound = Module::AudioPlay::PlayOneShot(clip)) sound->SetIgnorePause(true);
}

// The talents of one branch in `index` order.
std::vector<std::shared_ptr<Gift>> BranchGifts(const GiftCtrl& ctrl, GiftBranchType branch) {
    std::vector<std::shared_ptr<Gift>> out;
    // Talents without data are left out, so the sort below can read dbData without a check. Equal
    // indexes keep their order from ctrl.gift.
    for (const std::shared_ptr<Gift>& g : ctrl.gift)
        if (g && g->dbData && g->branchType() == branch) out.push_back(g);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->dbData->index < b->dbData->index; });
    return out;
}

void FadeIn(const engine::Ref<engine::CanvasGroup>& group, const engine::Ref<engine::SceneObject>& target) {
    if (!group || !target) return;
    engine::Tweens::Fade(group.Get(), 1.0f, GiftUI::FadeSeconds)
        .SetIgnoreTimeScale()
        .SetId(GiftUI::WindowName)
        .SetTarget(target.Get());
}

}  // namespace

void GiftUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(studyBtn, this, &GiftUI::OnStudy);
    WireClick(backBtn, this, &GiftUI::BackBtn);
    const engine::Vector3 scale = Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height());
    if (engine::Transform* t = leftGroup.Get()) t->SetLocalScale(scale);
    if (engine::Transform* t = rightGroup.Get()) t->SetLocalScale(scale);
    if (engine::SceneObject* preview = giftPreview.Get()) videoComponent = engine::Ref<GiftVideoComponent>(preview->GetComponent<GiftVideoComponent>());
    if (GiftVideoComponent* video = videoComponent.Get()) video->Init();
    // Only logged: the branches are still built, with their cells hidden, so the tabs and the back
    // button keep working.
    if (!GiftCtrl::Current()) Module::GameDebug::LogError("GiftUI: opened without a running level; no talents to show");
    for (size_t i = 0; i < giftUIConfigs.size(); ++i) BuildBranch(i);
}

// Prepares one branch: its tab, its cells and the fade that waits for them. Cells are paired with
// talents by position, so cell 0 gets the talent with the lowest index.
void GiftUI::BuildBranch(size_t index) {
    GiftUIConfig& config = giftUIConfigs[index];
    const engine::Ref<GiftUI> self(this);
    if (engine::Toggle* tab = config.toggle.Get()) {
        // Read before any selection changes the scale; SelectGiftBranch returns to it when the tab
        // is switched off.
        config.startScale = tab->transform()->localScale();
        const engine::Ref<engine::Toggle> tabRef(tab);
        const auto i = static_cast<int32_t>(index);
        // The listener holds Refs and an index instead of raw pointers and checks them on each
        // call, as tab or screen may be gone by then.
        tab->onValueChanged.AddListener([self, tabRef, i](bool b) {
            if (engine::Toggle* t = tabRef.Get(); t && t->graphic) t->graphic->gameObject()->SetActive(b);
            if (GiftUI* view = self.Get()) view->SelectGiftBranch(i, b);
        });
    }
    engine::SceneObject* group = config.rightGroup.Get();
    config.items.clear();
    if (!group) return;
    for (GiteUIItem* cell : group->GetComponentsInChildren<GiteUIItem>(true)) config.items.emplace_back(cell);
    const engine::Ref<engine::CanvasGroup> alpha(group->GetComponent<engine::CanvasGroup>());
    if (engine::CanvasGroup* g = alpha.Get()) g->alpha = 0;
    const engine::Ref<engine::SceneObject> target(gameObject());
    // The voter is set up for one vote per cell, so hidden cells have to vote too. With 8 cells
    // and 6 talents, the loop below casts two votes itself and leaves six to the callbacks given
    // to Init. The group stays transparent until FadeIn runs.
    config.voter = std::make_shared<Module::Voter>(static_cast<int32_t>(config.items.size()), [alpha, target] { FadeIn(alpha, target); });
    const GiftCtrl* ctrl = GiftCtrl::Current();
    const std::vector<std::shared_ptr<Gift>> gifts = ctrl ? BranchGifts(*ctrl, config.branchType) : std::vector<std::shared_ptr<Gift>>{};
    // Learning needs a Running talent, so the first one is opened here, before Init hands it to
    // its cell. One already Running or Owned is left as it is.
    if (!gifts.empty() && gifts.front()->station == GiftStation::Locked) gifts.front()->station = GiftStation::Running;
    // Without a running level an empty list is expected and was reported before, so this logs only
    // when a controller exists.
    if (ctrl && gifts.size() < config.items.size())
        Module::GameDebug::LogError("GiftUI: branch " + std::to_string(static_cast<int32_t>(config.branchType)) + " has more cells than talents");
    // The config owns the voter; a callback that comes after it is gone finds the weak pointer
    // expired and does nothing.
    const std::weak_ptr<Module::Voter> voter = config.voter;
    for (size_t j = 0; j < config.items.size(); ++j) {
        GiteUIItem* cell = config.items[j].Get();
        if (j >= gifts.size()) {  // no talent for this cell: hidden, and it still counts
            cell->gameObject()->SetActive(false);
            config.voter->Add();
            continue;
        }
        cell->Init(gifts[j], [voter] {
            if (const std::shared_ptr<Module::Voter> v = voter.lock()) v->Add();
        });
        const engine::Ref<GiteUIItem> cellRef(cell);
        if (engine::Toggle* t = cell->toggle.Get()) {
            t->onValueChanged.AddListener([self, cellRef](bool on) {
                GiftUI* view = self.Get();
                // Only switching on selects; the cell being switched off is ignored.
                if (view && on && cellRef) view->SelectGiftItem(cellRef.Get());
            });
        }
    }
}

void GiftUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    // Coming back from another window keeps the branch and talent that were selected.
    if (model && model->direction == Module::UIOpenDirection::Backward) return;
    if (!giftUIConfigs.empty()) {
        // Switching the first tab on reaches SelectGiftBranch(0, true) through the listener from
        // BuildBranch, so the branches must be built by then.
        if (engine::Toggle* tab = giftUIConfigs.front().toggle.Get(); tab && !tab->isOn()) tab->SetIsOn(true);
    }
    if (!GiftCtrl::Current())
        if (Module::UIBtnBase* b = studyBtn.Get()) b->gameObject()->SetActive(false);
    RefreshRadar();
}

void GiftUI::BackBtn() { Module::UIController::Instance().Back(); }

void GiftUI::PlayAudio() {
    if (const std::shared_ptr<Module::Config> config = Module::Config::globleConfig()) PlayIgnoringPause(config->commonButtonAudio);
}

void GiftUI::SelectGiftBranch(int32_t index, bool b) {
    if (index < 0 || index >= static_cast<int32_t>(giftUIConfigs.size())) return;
    GiftUIConfig& config = giftUIConfigs[static_cast<size_t>(index)];
    if (engine::Toggle* tab = config.toggle.Get()) tab->transform()->SetLocalScale(b ? engine::Vector3::one() : config.startScale);
    if (engine::SceneObject* group = config.rightGroup.Get()) group->SetActive(b);
    // A tab going off only restores its scale and hides its cells. It leaves selectBranch alone,
    // so the order of the off and on events does not matter.
    if (!b) return;
    selectBranch = index;
    int32_t lastOwned = -1;
    int32_t cells = 0;
    for (const engine::Ref<GiteUIItem>& ref : config.items) {
        GiteUIItem* cell = ref.Get();
        // Talents fill the cells from the front, so the first cell without one ends the branch.
        if (!cell || !cell->gift) break;
        cell->Refesh();
        if (cell->gift->station == GiftStation::Owned) lastOwned = cells;
        ++cells;
    }
    if (cells == 0) {
        selectGiftItem = {};
        if (Module::UIBtnBase* btn = studyBtn.Get()) btn->gameObject()->SetActive(false);
        return;
    }
    // With 5 cells and the first two owned, lastOwned is 1 and cell 2 is picked. With none owned
    // it is cell 0, and with all owned the minimum holds it at cell 4.
    const int32_t pick = std::min(lastOwned + 1, cells - 1);
    GiteUIItem* cell = config.items[static_cast<size_t>(pick)].Get();
    // Unlocked before it is selected, because SelectGiftItem shows the learn button only for a
    // Running talent.
    if (cell->gift->station == GiftStation::Locked) cell->Unlock();
    engine::Toggle* t = cell->toggle.Get();
    if (t && !t->isOn()) {
        t->SetIsOn(true);  // the cell's listeners select it
        return;
    }
    // Reached when the toggle is already on or missing, so no toggle change is made to select the
    // cell. That happens after learning a branch's last talent: the pick stays the same, yet the
    // button and texts must be updated.
    cell->OnToggleChange(true);
    SelectGiftItem(cell);
}

void GiftUI::SelectGiftItem(GiteUIItem* gift) {
    selectGiftItem = engine::Ref<GiteUIItem>(gift);
    const Gift* talent = gift ? gift->gift.get() : nullptr;
    // Set before the early return, so a null cell or missing talent also hides the button; the
    // texts then keep their old content.
    if (Module::UIBtnBase* btn = studyBtn.Get()) btn->gameObject()->SetActive(talent && talent->station == GiftStation::Running);
    if (!talent || !talent->dbData) return;
    const Module::GiftData& row = *talent->dbData;
    if (engine::Text* t = giftCost.Get()) t->text = std::to_string(row.cost);
    // Title and description are stored as numbers and become language keys by conversion to text.
    if (engine::Text* t = giftName.Get()) t->text = Module::Language::GetContent(std::to_string(row.title));
    if (engine::Text* t = giftDes.Get()) t->text = Module::Language::GetContent(std::to_string(row.describe));
    if (GiftVideoComponent* video = videoComponent.Get()) video->Play(talent);
}

void GiftUI::OnStudy() {
    GiteUIItem* cell = selectGiftItem.Get();
    Gift* talent = cell ? cell->gift.get() : nullptr;
    // Every condition is checked again here, so a call that does not come from a visible button
    // cannot charge for a talent that is not Running.
    if (!talent || !talent->dbData || talent->station != GiftStation::Running || !GiftCtrl::Current()) return;
    const Cost price(MoneyInfo::ConvertType(talent->dbData->costType), talent->dbData->cost);
    // Payment comes before any change: if it is refused, talent, selection and radar stay as they
    // are.
    if (!MoneyInfo::Spend(MoneySpendFlag::None, {price})) return;
    cell->OnStudy();
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::GiftStudy, std::to_string(talent->dbData->ID), false);
    // Selecting the same branch again moves on to the talent after the new last owned one and
    // unlocks it.
    SelectGiftBranch(selectBranch, true);
    RefreshRadar();
    PlayIgnoringPause(StudySound);
}

void GiftUI::RefreshRadar() {
    std::vector<Module::UIRaderData> data;
    for (const GiftUIConfig& config : giftUIConfigs) {
        int32_t owned = 0;
        for (const engine::Ref<GiteUIItem>& ref : config.items)
            if (const GiteUIItem* cell = ref.Get(); cell && cell->gift && cell->gift->station == GiftStation::Owned) ++owned;
        // 3 owned of 8 cells give 0.375. A branch with none owned, or without cells, gives 0 and
        // is raised to MinRadar below, so its corner of the chart never falls to the centre.
        const float share = config.items.empty() ? 0 : static_cast<float>(owned) / static_cast<float>(config.items.size());
        data.emplace_back(std::clamp(share, MinRadar, 1.0f), static_cast<Module::GiftBranchType>(config.branchType));
    }
    engine::RadarChart* chart = raderMap.Get();
    if (!chart) return;
    std::vector<engine::RadarChart::Value> values;
    for (const Module::UIRaderData& d : data) values.push_back({d.value, static_cast<int32_t>(d.giftType)});
    chart->Clear();
    chart->SetData(std::move(values));
}

}  // namespace Game
