/*
 * Lets the player rearrange copies of the HUD controls and save or drop the result. Dragging an
 * item selects it into currentWrite, which the arrows and sliders then edit; each slider edit that
 * alters the item sets its isChanged flag. OnBack reads those flags to decide whether to ask
 * first, and the message box options lead to Leave, SaveAndLeave or ResetDefault. Refresh and
 * Leave both put the items back to their records, so unsaved edits do not carry over.
 */
#include "game/screens/DIYGameUI.h"

#include <algorithm>
#include <any>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/assets/Language.h"
#include "framework/core/NumberFormat.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/CommonPopup.h"
#include "game/level/BattleController.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

using Module::Language;
using Module::PupupOption;

// Null when no battle exists, in which case opening and closing the editor skip the pause and its
// release.
BattleController* Battle() { return BattleController::HasInstance() ? &BattleController::Instance() : nullptr; }

// P0 shows a fraction as a whole percentage, so 0.5 reads as fifty percent. A value that cannot be
// formatted gives an empty text.
std::string Percent(float v) { return Module::NumberFormat::FormatFloating(v, true, "P0").value_or(""); }

float AlphaOf(const Module::UILocationWrite& item) {
    // An item without a canvas group counts as fully opaque.
    const engine::CanvasGroup* group = item.canvasGroup.Get();
    return group ? group->alpha : 1.0f;
}

// Press, hold and click handlers of a button, each running while the view lives.
template <class F>
void OnPress(const engine::Ref<Module::UIBtnBase>& button, DIYGameUI* view, F handler) {
    Module::UIBtnBase* b = button.Get();
    if (!b) return;
    const engine::Ref<DIYGameUI> self(view);
    b->AddPointDown([self, handler](Module::ButtonTriggerType) {
        if (DIYGameUI* v = self.Get()) (v->*handler)();
    });
}

// Passes on how long the button has been held, which Glide compares with HoldSeconds.
template <class F>
void OnHold(const engine::Ref<Module::UIBtnBase>& button, DIYGameUI* view, F handler) {
    Module::UIBtnBase* b = button.Get();
    if (!b) return;
    const engine::Ref<DIYGameUI> self(view);
    b->AddPointing([self, handler](float held) {
        if (DIYGameUI* v = self.Get()) (v->*handler)(held);
    });
}

// A message box option running the view's handler, if the view still lives.
std::function<void()> Later(DIYGameUI* view, void (DIYGameUI::*handler)()) {
    const engine::Ref<DIYGameUI> self(view);
    return [self, handler] {
        if (DIYGameUI* v = self.Get()) (v->*handler)();
    };
}

}  // namespace

engine::Rect DIYGameUI::uiRect() const {
    const engine::RectTransform* area = recTransform.Get();
    return area ? area->rect() : engine::Rect();
}

bool DIYGameUI::isChanged() const {
    // Empty references are skipped, and with no items the answer is false, so OnBack leaves
    // without asking.
    return std::any_of(write.begin(), write.end(), [](const engine::Ref<GameUISettingButton>& item) { return item.Get() && item->isChanged; });
}

void DIYGameUI::OnChildStart() {
    OnPress(up, this, &DIYGameUI::OnUp);
    OnPress(down, this, &DIYGameUI::OnDown);
    OnPress(left, this, &DIYGameUI::OnLeft);
    OnPress(right, this, &DIYGameUI::OnRight);
    // Each arrow has both a press and a hold handler: the press steps the item at once, and the
    // hold handler stays idle until HoldSeconds has passed.
    OnHold(up, this, &DIYGameUI::OnPointUp);
    OnHold(down, this, &DIYGameUI::OnPointDown);
    OnHold(left, this, &DIYGameUI::OnPointLeft);
    OnHold(right, this, &DIYGameUI::OnPointRight);
    WireClick(back, this, &DIYGameUI::OnBack);
    WireClick(reset, this, &DIYGameUI::OnResetValue);
    WireClick(save, this, &DIYGameUI::Save);
    WireClick(unSelect, this, &DIYGameUI::OnUnSelect);
    const engine::Ref<DIYGameUI> self(this);
    if (engine::Slider* s = scaleSlide.Get())
        s->onValueChanged.AddListener([self](float v) {
            if (DIYGameUI* view = self.Get()) view->OnScaleSlide(v);
        });
    if (engine::Slider* s = alphaSlide.Get())
        s->onValueChanged.AddListener([self](float v) {
            if (DIYGameUI* view = self.Get()) view->OnAlphaSlide(v);
        });
    if (engine::Toggle* t = drop.Get())
        t->onValueChanged.AddListener([self](bool on) {
            if (DIYGameUI* view = self.Get()) view->OnDrop(on);
        });
    for (const engine::Ref<GameUISettingButton>& ref : write)
        if (GameUISettingButton* item = ref.Get())
            item->onBeginDrag.Add([self](Module::UILocationWrite* obj) {
                if (DIYGameUI* view = self.Get()) view->OnSelect(obj);
            });
}

void DIYGameUI::OnOpenStart() {
    UIViewBase::OnOpenStart();
    // The pause is held under winName, and OnCloseComplete must release it under the same name for
    // the level to resume.
    if (BattleController* battle = Battle()) battle->Pause(winName);
}

void DIYGameUI::OnCloseComplete() {
    if (engine::Toggle* t = drop.Get()) t->SetIsOn(true);
    if (BattleController* battle = Battle()) battle->Continue(winName);
}

void DIYGameUI::Refresh(const Module::UIArgs& args) {
    bool inLevel = false;
    if (!args.empty())
        if (const auto* text = std::any_cast<std::string>(&args[0])) inLevel = *text == InLevelBackdrop;
    if (engine::Image* backdrop = bg.Get()) {
        engine::Color c = backdrop->color;
        c.a = inLevel ? InLevelBackdropAlpha : 1.0f;
        backdrop->color = c;
    }
    ResetValue();
}

void DIYGameUI::OnExit(const Module::UIArgs&) {
    // A message box that is showing takes the back key first; otherwise OnBack would put a second
    // question on top of it. The base exit is left to Leave and SaveAndLeave.
    if (Module::CommonPopup::isPopup) {
        Module::CommonPopup::PhysicsBtnBack();
        return;
    }
    OnBack();
}

void DIYGameUI::OnSelect(Module::UILocationWrite* obj) {
    // The comparison keeps the light on when the item already selected is grabbed again.
    if (GameUISettingButton* old = currentWrite.Get(); old && old != obj) old->SetLight(false);
    auto* item = dynamic_cast<GameUISettingButton*>(obj);
    currentWrite = engine::Ref<GameUISettingButton>(item);
    // The item's own values go into the sliders, so for a uniformly scaled item the handlers find
    // no difference and do not mark it changed. Reading x is enough because OnScaleSlide writes
    // one value to all three axes.
    if (item) SetSliders(item->transform()->localScale().x, AlphaOf(*item));
}

void DIYGameUI::OnUnSelect() {
    if (GameUISettingButton* item = currentWrite.Get()) item->SetLight(false);
    // Cleared before the sliders go to 1; otherwise their handlers would write full scale and
    // opacity into the item being released.
    currentWrite = engine::Ref<GameUISettingButton>();
    SetSliders(1, 1);
}

engine::Vector3 DIYGameUI::ItemPosition() const {
    const GameUISettingButton* item = currentWrite.Get();
    return item ? item->transform()->localPosition() : engine::Vector3();
}

void DIYGameUI::Move(engine::Vector3 pos) {
    GameUISettingButton* item = currentWrite.Get();
    if (!item) return;
    const engine::Vector3 from = ItemPosition();
    // Replays a whole drag, so arrow moves take the same path as a finger. A step right from (100,
    // 40) begins there, then drags to and ends at (105, 40).
    item->OnBeginDragItem({from.x, from.y});
    item->OnDraggItem({pos.x, pos.y});
    item->OnEndDraggItem({pos.x, pos.y});
}

void DIYGameUI::Step(engine::Vector3 direction) {
    if (!currentWrite.Get()) return;
    Move(ItemPosition() + direction * StepUnits);
}

void DIYGameUI::Glide(engine::Vector3 direction, float held) {
    // A hold of exactly one second still does nothing. Past that, the default speed of 100 with a
    // 0.02 second frame moves the item 2 units per call.
    if (!currentWrite.Get() || held <= HoldSeconds) return;
    Move(ItemPosition() + direction * (moveSpeed * Module::TimeHelper::unscaledDeltaTimeIgnorePause()));
}

void DIYGameUI::OnScaleSlide(float v) {
    if (GameUISettingButton* item = currentWrite.Get()) {
        engine::Transform* t = item->transform();
        // Compared before writing, so merely showing a value does not count as an edit. The
        // percentage below is updated even with nothing selected.
        if (t->localScale() != engine::Vector3(v, v, v)) {
            t->SetLocalScale(engine::Vector3(v, v, v));
            item->isChanged = true;
        }
    }
    if (engine::Text* text = scalePercent.Get()) text->text = Percent(v);
}

void DIYGameUI::OnAlphaSlide(float v) {
    if (GameUISettingButton* item = currentWrite.Get()) {
        // The same rule as for scale; without a canvas group there is nothing to fade and the item
        // is not marked.
        if (engine::CanvasGroup* group = item->canvasGroup.Get(); group && group->alpha != v) {
            group->alpha = v;
            item->isChanged = true;
        }
    }
    if (engine::Text* text = alphaPercent.Get()) text->text = Percent(v);
}

// The handlers also write to the selected item, so currentWrite must already be the item these
// values belong to, or empty.
void DIYGameUI::SetSliders(float scale, float alpha) {
    // The handlers run also when a slider already holds the value, to refresh the texts.
    if (engine::Slider* s = scaleSlide.Get()) s->SetValueWithoutNotify(scale);
    OnScaleSlide(scale);
    if (engine::Slider* s = alphaSlide.Get()) s->SetValueWithoutNotify(alpha);
    OnAlphaSlide(alpha);
}

void DIYGameUI::OnDrop(bool on) {
    engine::RectTransform* panel = dropPannle.Get();
    if (!panel) return;
    const float h = panel->rect().height;
    const engine::Transform* toggle = drop.Get() ? drop->transform() : nullptr;
    // Kept as a reference rather than a raw pointer, because the tween's completion looks it up
    // later, when the arrow may be gone.
    const engine::Ref<engine::Transform> arrow(toggle && toggle->childCount() > 0 ? toggle->GetChild(0) : nullptr);
    engine::Transform* moved = panel->transform();
    // Switching on moves the panel down by its own height and switching off moves it up. A panel
    // 200 high resting at y 300 goes to 500 when switched off and back to 300 when switched on.
    const engine::Vector3 to = moved->localPosition() + engine::Vector3(0, on ? -h : h, 0);
    // Uses unscaled time, since the level behind the editor may be paused.
    engine::Tweens::LocalMove(moved, to, DropSeconds).SetIgnoreTimeScale().OnComplete([arrow, on] {
        if (engine::Transform* t = arrow.Get()) t->SetLocalEulerAngles(engine::Vector3(0, 0, on ? 0.0f : 180.0f));
    });
    if (!on) return;
    const GameUISettingButton* item = currentWrite.Get();
    // Reloads the sliders from the selection whenever the panel comes back, or from 1 and 1
    // without one.
    SetSliders(item ? item->transform()->localScale().x : 1.0f, item ? AlphaOf(*item) : 1.0f);
}

void DIYGameUI::Leave() {
    // Calls the base version explicitly; this class's own OnExit would lead back to OnBack and,
    // with edits pending, to the same question again.
    UIViewBase::OnExit({});
    ResetValue();
}

void DIYGameUI::OnBack() {
    if (!isChanged()) {
        Leave();
        return;
    }
    Module::CommonPopup::Popup(Language::GetContent("701"), Language::GetContent("2507"), nullptr,
                               {PupupOption::Cancel({}, Language::GetContent("703")), PupupOption(Later(this, &DIYGameUI::Leave), Language::GetContent("702"))});
}

void DIYGameUI::OnResetValue() {
    Module::CommonPopup::Popup(Language::GetContent("701"), Language::GetContent("2509"), nullptr,
                               {PupupOption::Cancel({}, Language::GetContent("703")), PupupOption(Later(this, &DIYGameUI::ResetDefault), Language::GetContent("702"))});
}

void DIYGameUI::ResetDefault() {
    for (const engine::Ref<GameUISettingButton>& ref : write)
        if (GameUISettingButton* item = ref.Get()) item->ResetDefault();
    SetSliders(1, 1);
    ReloadUI();  // destroys this view: nothing may follow
}

void DIYGameUI::Save() {
    // No cancel option: the back key closes the box without saving.
    Module::CommonPopup::Popup(Language::GetContent("2510"), Language::GetContent("2511"), nullptr,
                               {PupupOption(Later(this, &DIYGameUI::SaveAndLeave), Language::GetContent("702"))});
}

void DIYGameUI::SaveAndLeave() {
    for (const engine::Ref<GameUISettingButton>& ref : write)
        if (GameUISettingButton* item = ref.Get()) item->Save();
    // Goes straight to the base exit without ResetValue, because the items already show what was
    // just saved.
    UIViewBase::OnExit({});
}

void DIYGameUI::ResetValue() {
    for (const engine::Ref<GameUISettingButton>& ref : write)
        if (GameUISettingButton* item = ref.Get()) item->ResetValue();
}

}  // namespace Game
