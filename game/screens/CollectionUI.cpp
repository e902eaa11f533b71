/*
 * Builds the collection window's cells once, then drives its tabs, 3D preview and description
 * panel. OnChildStart hands each entry to the page of its kind and collects one vote per entry;
 * the last vote sets initComplete and fades the cells in. An opening waits for that flag before
 * OnOpened sets isOpen, which gates OnSelectItem. Leaving clears isOpen again, and winName
 * identifies the window to the shared preview.
 */
#include "game/screens/CollectionUI.h"

#include <string>

#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/Language.h"
#include "framework/core/Tools.h"
#include "framework/core/Voter.h"
#include "framework/time/Async.h"
#include "framework/ui/RenderTexture.h"
#include "framework/ui/UI3DShow.h"
#include "framework/ui/UIController.h"
#include "game/progression/Collection.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

// The wait also ends when the view is gone, since initComplete could then never turn true. The
// view is looked up again after the extra frame because it may have been destroyed in between.
engine::Routine OpenWhenReady(engine::Ref<CollectionUI> self, Module::ObjectKey owner) {
    co_await Module::Async::WaitUntil([self] { return !self.Get() || self.Get()->initComplete; }, owner);
    co_await Module::Async::WaitForEndOfFrame(owner);
    if (CollectionUI* view = self.Get()) view->OnOpened();
}

// Each pointer uses the aliasing constructor with an empty owner, so it points at the entry
// without owning or deleting it. The entries must therefore outlive the red dot that receives the
// list.
Module::RedPoint::Targets Sources(const std::vector<Collection*>& entries) {
    Module::RedPoint::Targets out;
    for (Collection* entry : entries) out.push_back(std::shared_ptr<Module::IRedPoint>(std::shared_ptr<void>(), entry));
    return out;
}

void ClosePreview(const std::string& key) {
    if (Module::UI3DShow* show = Module::UI3DShow::Instance()) show->OnClose(key);
}

}  // namespace

void CollectionUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(backBtn, this, &CollectionUI::Back);
    WireClick(desBtn, this, &CollectionUI::OpenDesPanel);
    WireClick(desBackBtn, this, &CollectionUI::CloseDesPanel);
    const engine::Ref<CollectionUI> self(this);
    if (Module::UIScrollBase* scroll = scrollBase.Get()) {
        scroll->AddDrag([self](engine::Vector2, engine::Vector2 delta, float) {
            CollectionUI* view = self.Get();
            if (Module::UI3DShow* show = Module::UI3DShow::Instance(); view && show) show->OnRotateModel(view->winName, delta);
        });
    }
    if (engine::RawImage* preview = uiShow.Get()) {
        preview->texture = Module::RenderTexture::commonTexture();
        preview->transform()->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
    }
    // Cells start invisible and deaf to input; OnCellsCreated undoes both.
    if (engine::CanvasGroup* cells = itemsCanvas.Get()) {
        cells->alpha = 0;
        cells->interactable = false;
        cells->blocksRaycasts = false;
    }
    const auto& list = Collection::collectionList();
    // Expects one vote per entry, so every path through the loop below must vote once; an entry
    // that skipped its vote would keep the window from ever becoming ready.
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(list.size()));
    // Registered before the loop, because cells may report, and entries without a page do vote,
    // while it is still running.
    voter->OnComplete([self] {
        if (CollectionUI* view = self.Get()) view->OnCellsCreated();
    });
    for (const auto& entry : list) {
        const int32_t kind = entry->target()->collectionType();
        CollectionPlane* page = kind >= 0 && kind < static_cast<int32_t>(toggleConfigs.size()) ? toggleConfigs[kind].viewGroup.Get() : nullptr;
        // A kind with no tab or no page gets no cell, so it votes at once. With four tabs, kind 4
        // fails the range check and lands here.
        if (!page) {
            voter->Add();
            continue;
        }
        page->CreatItem(entry.get(), [voter] { voter->Add(); });
        if (kind == static_cast<int32_t>(CollectionType::Weapon))
            if (CollectionPropShow* panel = propShow.Get()) panel->AddWeaponSkin(entry->target());
    }
    for (size_t i = 0; i < toggleConfigs.size(); ++i) {
        ToggleConfig& tab = toggleConfigs[i];
        if (engine::Toggle* toggle = tab.toggle.Get()) {
            // The tab that is already on starts unpressable, the same rule OnChangeCollection
            // applies afterwards.
            toggle->SetInteractable(!toggle->isOn());
            toggle->onValueChanged.AddListener([self, i](bool on) {
                if (CollectionUI* view = self.Get()) view->OnChangeCollection(static_cast<int32_t>(i), on);
            });
        }
        CollectionPlane* page = tab.viewGroup.Get();
        if (!page) continue;
        page->onSelectItem.Add([self](CollectionItem* item) {
            if (CollectionUI* view = self.Get()) view->OnSelectItem(item);
        });
        // Sources copies the page's list as it stands now, so this loop has to come after the one
        // that hands out the entries.
        if (Module::RedPoint* dot = tab.redPoint.Get()) dot->SetTarget(Sources(page->collections));
    }
}

void CollectionUI::OnCellsCreated() {
    // Set before the canvas check, so that a layout without a cell group still lets a waiting
    // opening proceed.
    initComplete = true;
    engine::Ref<engine::CanvasGroup> group = itemsCanvas;
    if (!group) return;
    // Runs on unscaled time, so a stopped game clock does not hold it up. The game object is its
    // target so that OnDestroy can kill it. Input comes on only when the half-second fade has
    // finished.
    engine::Tweens::Fade(group.Get(), 1.0f, FadeSeconds)
        .SetIgnoreTimeScale()
        .SetTarget(gameObject())
        .OnComplete([group] {
            if (engine::CanvasGroup* g = group.Get()) {
                g->interactable = true;
                g->blocksRaycasts = true;
            }
        });
}

void CollectionUI::OnOpenStart() {
    UIViewBase::OnOpenStart();
    OpenWhenReady(engine::Ref<CollectionUI>(this), waitOwner());
}

void CollectionUI::OnOpened() {
    // Raised before the pages are refreshed and shown, because OnSelectItem discards any selection
    // that arrives while it is false.
    isOpen = true;
    for (ToggleConfig& tab : toggleConfigs)
        if (CollectionPlane* page = tab.viewGroup.Get()) page->Refesh();
    if (!toggleConfigs.empty())
        if (CollectionPlane* first = toggleConfigs[0].viewGroup.Get()) first->Show();
}

void CollectionUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Returns to the first tab, matching OnOpened, which always shows the first page.
    if (!toggleConfigs.empty())
        if (engine::Toggle* first = toggleConfigs[0].toggle.Get()) first->SetIsOn(true);
}

void CollectionUI::OnChangeCollection(int32_t i, bool b) {
    if (i < 0 || i >= static_cast<int32_t>(toggleConfigs.size())) return;
    ToggleConfig& tab = toggleConfigs[i];
    // A tab that is on cannot be pressed, so a second tap cannot switch it off and leave no page
    // showing.
    if (engine::Toggle* toggle = tab.toggle.Get()) toggle->SetInteractable(!b);
    if (CollectionPlane* page = tab.viewGroup.Get()) page->ChangeState(b);
}

void CollectionUI::OnSelectItem(CollectionItem* item) {
    if (!isOpen) return;
    currentItem = item;
    if (item && item->target) {
        if (Module::UI3DShow* show = Module::UI3DShow::Instance()) show->OnShow(winName, item->target);
        // Selecting a newly obtained entry counts as seeing it: its station moves from NewGet to
        // Get and its cell is redrawn. The detail panel is refreshed last and so reads the updated
        // station.
        if (item->target->station() == CollectionStation::NewGet) {
            item->target->SetStation(CollectionStation::Get);
            item->Refesh();
        }
    } else {
        ClosePreview(winName);
    }
    if (CollectionPropShow* panel = propShow.Get()) panel->RefeshProp(item);
}

void CollectionUI::OpenDesPanel() {
    if (!currentItem || !currentItem->target) return;
    if (engine::SceneObject* group = propGroup.Get()) group->SetActive(false);
    // An entry may have no data row; the lookup then gets an empty key instead of reading through
    // null.
    const Module::PropData* row = currentItem->target->target()->collectionData();
    if (engine::Text* text = propDes.Get()) text->text = "\n" + Module::Language::GetContent(row ? row->des : std::string()) + "\n";
    if (engine::SceneObject* panel = desPanelObj.Get()) panel->SetActive(true);
}

void CollectionUI::CloseDesPanel() {
    if (engine::SceneObject* group = propGroup.Get()) group->SetActive(true);
    if (engine::SceneObject* panel = desPanelObj.Get()) panel->SetActive(false);
    // Puts the text back at its origin, so the next description does not open at the old scroll
    // position.
    if (engine::ScrollRect* scroll = scrollRect.Get())
        if (engine::RectTransform* content = scroll->content.Get()) content->SetAnchoredPosition({0, 0});
}

void CollectionUI::Back() { Module::UIController::Instance().Back(); }

void CollectionUI::OnExit(const Module::UIArgs& args) {
    // With the description open, an exit only closes that panel and the window stays. The base
    // exit runs on the next one, after LeaveScreen.
    if (engine::SceneObject* panel = desPanelObj.Get(); panel && panel->activeSelf()) {
        CloseDesPanel();
        return;
    }
    LeaveScreen();
    UIViewBase::OnExit(args);
}

void CollectionUI::LeaveScreen() {
    // Cleared first, so a selection raised while the pages hide cannot reopen the preview that is
    // closed on the next line.
    isOpen = false;
    ClosePreview(winName);
    for (ToggleConfig& tab : toggleConfigs)
        if (CollectionPlane* page = tab.viewGroup.Get()) page->Hide();
}

void CollectionUI::OnDestroy() {
    // The opening routine and the fade are both tied to this game object, so both are stopped
    // before the base class cleans up.
    Module::Async::StopAsync(waitOwner());
    engine::Tweens::KillByTarget(gameObject()->Id());
    UIViewBase::OnDestroy();
}

}  // namespace Game
