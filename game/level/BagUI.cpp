/*
 * Shows the run's bag in a row of cells and keeps one selection that the title, use button and
 * description follow. Refresh works out the target item, lets FillCells load the cells, then
 * selects a cell; OnClickCell stores the selection in currentCell, which OnUse and ShowDetail
 * read. After a use, the screen either closes on a match or repairs itself in RefreshAfterUse.
 * Cells hold raw pointers to items the bag owns, so InBag has to be asked before an item is read
 * once a use may have destroyed it.
 */
#include "game/level/BagUI.h"

#include <algorithm>
#include <any>

#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/StringFormat.h"
#include "framework/core/Tools.h"
#include "framework/ui/RenderTexture.h"
#include "framework/ui/UI3DShow.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/level/BagDetailUI.h"
#include "game/level/BagItem.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsBase.h"

namespace Game {
namespace {

// The prop an opening argument names; null for anything else.
PropsBase* ArgProp(const std::any& arg) {
    // The prop may come as a raw pointer or as a Ref; any_cast needs the exact stored type, so a
    // pointer to a derived class gives null.
    if (const auto* prop = std::any_cast<PropsBase*>(&arg)) return *prop;
    if (const auto* ref = std::any_cast<engine::Ref<PropsBase>>(&arg)) return ref->Get();
    return nullptr;
}

}  // namespace

BagPackCtrl* BagUI::Bag() { return BattleController::GetCtrl<BagPackCtrl>(); }

bool BagUI::InBag(const BagItem* item) {
    const BagPackCtrl* bag = Bag();
    if (!bag || !item) return false;
    // Compares addresses without reading through item, so it can be asked about an item that has
    // already been destroyed.
    return std::any_of(bag->bagList.begin(), bag->bagList.end(), [item](const auto& held) { return held.get() == item; });
}

void BagUI::OnChildStart() {
    // The listeners hold this Ref and look the view up on each call, so a call that comes after
    // the view is gone does nothing.
    const engine::Ref<BagUI> self(this);
    for (const engine::Ref<BagCell>& ref : cellList) {
        BagCell* cell = ref.Get();
        if (!cell) continue;
        // The cells take turns in the screen's toggle group.
        if (Module::UIToggle* t = cell->toggle.Get(); t && !t->group() && toggleGroup) t->SetGroup(toggleGroup.Get());
        cell->Init();
        cell->onSelectCell.Add([self](BagCell* selected) {
            if (BagUI* view = self.Get()) view->OnClickCell(selected);
        });
    }
    if (Module::UIBtnBase* b = back.Get()) b->AddListener([self] {
        if (BagUI* view = self.Get()) view->OnExit({});
    });
    if (Module::UIBtnBase* b = use.Get()) b->AddListener([self] {
        if (BagUI* view = self.Get()) view->OnUse();
    });
    if (Module::UIBtnBase* b = detail.Get()) b->AddListener([self] {
        if (BagUI* view = self.Get()) view->ShowDetail();
    });
    if (Module::UIBtnBase* b = desPanleBack.Get()) b->AddListener([self] {
        if (BagUI* view = self.Get()) view->HideDetail();
    });
    if (Module::UIScrollBase* scroll = modelScroll.Get()) {
        scroll->AddDrag([self](engine::Vector2, engine::Vector2 delta, float) {
            BagUI* view = self.Get();
            if (Module::UI3DShow* show = Module::UI3DShow::Instance(); view && show) show->OnRotateModel(view->winName, delta);
        });
    }
    // The scale is applied per axis: at 1.5 by 1.0 the 650 unit view becomes 975 by 650.
    const engine::Vector3 scale = Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height());
    if (engine::RawImage* view = renderTexture.Get()) {
        view->texture = Module::RenderTexture::commonTexture();
        if (auto* rect = view->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({ViewSize * scale.x, ViewSize * scale.y});
    }
    if (engine::Transform* grid = bagCellTrans.Get()) grid->SetLocalScale(scale);
}

void BagUI::Refresh(const Module::UIArgs& args) {
    BagPackCtrl* bag = Bag();
    const bool hasItems = bag && !bag->bagList.empty();
    ShowTitleBar(hasItems);
    // A fade left from an earlier showing would go on raising the alpha that is set to zero next,
    // so it is stopped first.
    engine::Tweens::KillById(gameObject()->Id());
    if (engine::CanvasGroup* group = alaphCanvas.Get()) group->alpha = 0.0f;

    const engine::Ref<engine::CanvasGroup> fading(alaphCanvas.Get());
    const uint64_t tweenId = gameObject()->Id();
    // Expects one vote for each entry of cellList. With 12 entries and 3 items, 9 votes come at
    // once and the other 3 when their cells report back, and the last vote starts the fade. An
    // icon may arrive late, so the closures capture a Ref and the id instead of this.
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(cellList.size()), Module::Callback<>([fading, tweenId] {
        if (!fading) return;
        engine::Tweens::To([fading] { return fading ? fading->alpha : 1.0f; },
                           [fading](float a) {
                               if (engine::CanvasGroup* group = fading.Get()) group->alpha = a;
                           },
                           1.0f, FadeSeconds)
            .SetIgnoreTimeScale()
            .SetTarget(fading.Get())
            .SetId(tweenId);
    }));

    // Cleared first, so that a plain opening does not inherit the prop or item of an earlier
    // matching one.
    targetProp = nullptr;
    targetItem = nullptr;
    if (!args.empty()) {
        PropsBase* prop = ArgProp(args.front());
        targetProp = prop;
        if (prop && bag) targetItem = bag->Match(prop);
    }

    // The group has to allow no selection while the cells are emptied and refilled. With items in
    // the bag, a selection is made compulsory again afterwards; an empty bag leaves it optional.
    if (Module::UIToggleGroup* group = toggleGroup.Get()) group->allowSwitchOff = true;
    FillCells(voter);
    if (Module::UIToggleGroup* group = toggleGroup.Get(); group && hasItems) group->allowSwitchOff = false;

    BagCell* fitting = nullptr;
    // A target item that lies beyond the last cell finds no cell here, and the first cell is
    // selected instead.
    for (const engine::Ref<BagCell>& ref : cellList)
        if (BagCell* cell = ref.Get(); cell && targetItem && cell->cellEntity == targetItem) fitting = cell;
    BagCell* first = cellList.empty() ? nullptr : cellList.front().Get();
    if (fitting) {
        Module::UIToggle* t = fitting->toggle.Get();
        // Switching on a toggle that is already on would be no change, so in that case the cell is
        // selected directly.
        if (t && !t->isOn()) {
            t->SetIsOn(true);
        } else {
            fitting->Select(true);
        }
    } else if (first && !first->isEmpty()) {
        OnClickCell(first);
        if (Module::UIToggle* t = first->toggle.Get()) t->SetIsOn(true);
    }
    if (hasItems) ShowView(true);
}

// Every path through the loop must vote exactly once, also for a missing or empty cell; a lost
// vote would keep the cell area transparent.
void BagUI::FillCells(const std::shared_ptr<Module::Voter>& voter) {
    const BagPackCtrl* bag = Bag();
    const size_t held = bag ? bag->bagList.size() : 0;
    for (size_t i = 0; i < cellList.size(); ++i) {
        BagCell* cell = cellList[i].Get();
        if (!cell) {
            if (voter) voter->Add();
            continue;
        }
        // Cleared even when an item follows, so nothing of the previous item stays while the new
        // one loads.
        cell->ClearInfo();
        if (i < held) {
            cell->SetInfo(bag->bagList[i].get(), [voter] {
                if (voter) voter->Add();
            });
        } else if (voter) {
            voter->Add();
        }
    }
}

void BagUI::OnClickCell(BagCell* cell) {
    // An empty cell does not replace currentCell, so the title and the description still belong to
    // the last filled cell.
    if (!cell || cell->isEmpty()) {
        if (Module::UIBtnBase* b = use.Get()) b->OnActive(false);
        return;
    }
    currentCell = cell;
    ShowTitleBar(true);
    const PropEntity* entity = cell->cellEntity->entity;
    if (Module::Label* title = uiTitle.Get(); title && entity && entity->dbData)
        title->SetKey(entity->dbData->title, Module::LabelFlag::None);
    if (Module::UIBtnBase* b = detail.Get()) b->OnActive(true);
    ShowView(true);
    ShowUseButton(cell);
}

void BagUI::ShowUseButton(BagCell* cell) {
    Module::UIBtnBase* b = use.Get();
    if (!b) return;
    BagItem* item = cell ? cell->cellEntity : nullptr;
    // In a plain opening targetProp is null, and the entity decides on the item alone.
    b->OnActive(item && item->entity && item->entity->IsShowButton(targetProp.Get(), item));
}

void BagUI::OnUse() {
    BagCell* cell = currentCell.Get();
    BagItem* item = cell ? cell->cellEntity : nullptr;
    // The cell may still point to an item that has left the bag, so membership is checked before
    // the entity is read.
    if (!item || !InBag(item) || !item->entity) return;
    // Compared before the use, because item may be dangling afterwards. Without a target this is
    // false, as item is not null here, so a plain bag stays open after a use.
    const bool isTarget = item == targetItem;
    item->entity->OnButtonInBag(item);  // a used-up item has left the bag and is gone
    if (!isTarget) {
        RefreshAfterUse();
        return;
    }
    // The target item may have been destroyed by the use, so the pointer is dropped before the
    // prop's own code runs.
    targetItem = nullptr;
    if (PropsBase* prop = targetProp.Get()) prop->MatchSuccess();
    // Calls the base directly: this class's OnExit would only hide an open description panel and
    // leave the screen up.
    UIViewBase::OnExit({});
}

void BagUI::RefreshAfterUse() {
    BagCell* cell = currentCell.Get();
    BagItem* item = cell ? cell->cellEntity : nullptr;
    // The order matters: InBag must fail before count is read, since a used-up item no longer
    // exists.
    const bool usedUp = !item || !InBag(item) || item->count <= 0;
    // A use may take another cell's item out of the bag too (the entity's first item goes).
    const bool stale = std::any_of(cellList.begin(), cellList.end(), [](const engine::Ref<BagCell>& ref) {
        const BagCell* c = ref.Get();
        return c && !c->isEmpty() && !InBag(c->cellEntity);
    });
    if (usedUp || stale) {
        if (Module::UI3DShow* show = Module::UI3DShow::Instance()) show->OnClose(BagCell::ModelKey);
        // Forgotten before the refill, so that the last line hides the use button when no new cell
        // gets selected.
        currentCell = nullptr;
        const BagPackCtrl* bag = Bag();
        const bool hasItems = bag && !bag->bagList.empty();
        ShowTitleBar(hasItems);
        if (!hasItems) {
            // With nothing left to select, the group must accept that no toggle is on.
            if (Module::UIToggleGroup* group = toggleGroup.Get()) group->allowSwitchOff = true;
            ShowView(false);
        }
        // No voter is passed, because the cell area is already visible and no fade waits for the
        // icons.
        FillCells(nullptr);
        BagCell* first = cellList.empty() ? nullptr : cellList.front().Get();
        if (first && !first->isEmpty()) {
            Module::UIToggle* t = first->toggle.Get();
            // The first cell's toggle may still be on from the item just used up, and then only a
            // direct Select shows the item that moved into it.
            if (t && !t->isOn()) {
                t->SetIsOn(true);
            } else {
                first->Select(true);
            }
        }
    } else {
        // The cell is not null here, as a missing cell counts as used up above.
        cell->RefreshCount();
    }
    // Read again from currentCell, because selecting the first cell may have changed it since the
    // method began.
    ShowUseButton(currentCell.Get());
}

void BagUI::ShowDetail() {
    BagCell* cell = currentCell.Get();
    if (!cell || cell->isEmpty() || !cell->cellEntity->entity) return;
    if (engine::Text* text = propDes.Get())
        text->text = Module::StringFormat::Format("\n{0}\n", cell->cellEntity->entity->GetText("BagDes"));
    if (engine::SceneObject* panel = desPanle.Get()) panel->SetActive(true);
    // The cells turn transparent but stay active, so HideDetail needs only to restore the alpha
    // and no refill.
    if (engine::CanvasGroup* group = alaphCanvas.Get()) group->alpha = 0.0f;
}

void BagUI::HideDetail() {
    if (engine::SceneObject* panel = desPanle.Get()) panel->SetActive(false);
    if (engine::CanvasGroup* group = alaphCanvas.Get()) group->alpha = 1.0f;
    // 1 is the top of the text, so the next description opens at its beginning.
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

bool BagUI::DetailOpen() const {
    const engine::SceneObject* panel = desPanle.Get();
    return panel && panel->activeSelf();
}

void BagUI::OnExit(const Module::UIArgs& args) {
    // With the panel open, the first call closes the panel and the second one the screen.
    if (DetailOpen()) {
        HideDetail();
        return;
    }
    UIViewBase::OnExit(args);
}

void BagUI::OnCloseComplete() {
    if (Module::UI3DShow* show = Module::UI3DShow::Instance()) show->OnClose(BagCell::ModelKey);
    targetProp = nullptr;
    currentCell = nullptr;
    // The bag may destroy the item once the screen is closed, so the pointer is not kept.
    targetItem = nullptr;
    onUse = nullptr;
    ShowTitleBar(false);
    if (Module::UIBtnBase* b = use.Get()) b->OnActive(false);
    ShowView(false);
}

void BagUI::ShowTitleBar(bool show) {
    const Module::Label* title = uiTitle.Get();
    // The whole bar is switched through the title's parent; a title without a parent changes
    // nothing.
    engine::Transform* bar = title ? title->transform()->parent() : nullptr;
    if (bar) bar->gameObject()->SetActive(show);
}

void BagUI::ShowView(bool show) {
    if (engine::RawImage* view = renderTexture.Get()) view->gameObject()->SetActive(show);
}

void BagUI::PutInEmptyCell(BagItem* item) {
    if (!item) return;
    for (const engine::Ref<BagCell>& ref : cellList) {
        BagCell* cell = ref.Get();
        if (!cell || !cell->isEmpty()) continue;
        // Only the first empty cell takes the item; when none is empty, the call has no effect.
        cell->SetInfo(item, nullptr);
        return;
    }
}

void BagUI::ClearEntityCells(const PropEntity* entity) {
    // The InBag test has to stand before the entity comparison, which reads the item itself.
    for (const engine::Ref<BagCell>& ref : cellList)
        if (BagCell* cell = ref.Get(); cell && !cell->isEmpty() && InBag(cell->cellEntity) && cell->cellEntity->entity == entity)
            cell->ClearInfo();
}

void BagUI::RefreshEntityCells(const PropEntity* entity) {
    for (const engine::Ref<BagCell>& ref : cellList)
        if (BagCell* cell = ref.Get(); cell && !cell->isEmpty() && InBag(cell->cellEntity) && cell->cellEntity->entity == entity)
            cell->RefreshCount();
}

void BagUI::OnDestroy() {
    // Repeated here for a view that is destroyed without having completed a close.
    if (Module::UI3DShow* show = Module::UI3DShow::Instance()) show->OnClose(BagCell::ModelKey);
    UIViewBase::OnDestroy();
}

void BagUI::Register() {
    engine::ComponentRegistry::Register<BagCell>("BagCell")
        .Field("toggle", &BagCell::toggle)
        .Field("icon", &BagCell::icon)
        .Field("count", &BagCell::count);
    engine::ComponentRegistry::Register<BagDetailUI>("BagDetailUI")
        .Field("back", &BagDetailUI::back)
        .Field("description", &BagDetailUI::description);
    Module::RegisterViewFields<BagUI>(WindowName)
        .Field("cellList", &BagUI::cellList)
        .Field("back", &BagUI::back)
        .Field("use", &BagUI::use)
        .Field("detail", &BagUI::detail)
        .Field("desPanleBack", &BagUI::desPanleBack)
        .Field("modelScroll", &BagUI::modelScroll)
        .Field("uiTitle", &BagUI::uiTitle)
        .Field("alaphCanvas", &BagUI::alaphCanvas)
        .Field("renderTexture", &BagUI::renderTexture)
        .Field("toggleGroup", &BagUI::toggleGroup)
        .Field("bagCellTrans", &BagUI::bagCellTrans)
        .Field("desPanle", &BagUI::desPanle)
        .Field("propDes", &BagUI::propDes)
        .Field("scrollRect", &BagUI::scrollRect);
}

}  // namespace Game
