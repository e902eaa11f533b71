/*
 * Fills a page with cells, ranks them and reports the chosen one through onSelectItem. CreatItem
 * adds cells as their loads finish, and Refesh should run before Show, because Show and
 * FirstIsUnGet judge the whole page by its front cell. A choice comes either from a cell's toggle
 * or from Show, and selectItem remembers it until Hide.
 */
#include "game/progression/CollectionPlane.h"

#include "framework/assets/AssetLoad.h"
#include "game/progression/Collection.h"

namespace Game {

void CollectionPlane::CreatItem(Collection* c, std::function<void()> callBack) {
    if (items.empty()) {
        if (engine::Transform* root = itemRoot.Get()) group = engine::Ref<Module::UIToggleGroup>(root->gameObject()->GetComponent<Module::UIToggleGroup>());
    }
    collections.push_back(c);
    Module::AssetLoad::LoadGameObject<CollectionItem>(
        itemPath, itemRoot.Get(),
        std::function<void(CollectionItem*)>([self = engine::Ref<CollectionPlane>(this), c, callBack](CollectionItem* cell) {
            CollectionPlane* plane = self.Get();
            if (!plane || !cell) return;
            // The index is taken when the cell arrives, not when it is requested, so it matches
            // the position in items even if loads finish out of order.
            cell->sortIndex = static_cast<int32_t>(plane->items.size());
            plane->items.push_back(cell);
            cell->Init(c, plane->group.Get());
            if (Module::UIToggle* toggle = cell->toggle.Get()) {
                toggle->AddListener([self, cellRef = engine::Ref<CollectionItem>(cell)](bool isOn) {
                    CollectionPlane* page = self.Get();
                    CollectionItem* item = cellRef.Get();
                    // sortIndex is read at the moment of the press, so a value changed since
                    // loading is respected.
                    if (isOn && page && item) page->OnSeleceItem(item->sortIndex);
                });
            }
            if (callBack) callBack();
        }));
}

void CollectionPlane::Refesh() {
    for (CollectionItem* item : items) item->Refesh();
    SortToggles<CollectionItem>(
        [](CollectionItem* a, CollectionItem* b) {
            // Found cells rank ahead, then lower indices: found 5, not found 1 and found 2 rank as
            // 2, 5, 1.
            if (a->isGet() != b->isGet()) return a->isGet() ? -1 : 1;
            const int32_t ia = a->target ? a->target->target()->dbData->collectionIndex : 0;
            const int32_t ib = b->target ? b->target->target()->dbData->collectionIndex : 0;
            return ia < ib ? -1 : (ia > ib ? 1 : 0);
        },
        true);
    // With no found cell in front there is nothing to select, so the group must accept having
    // every toggle off.
    if (Module::UIToggleGroup* g = group.Get()) g->allowSwitchOff = FirstIsUnGet();
}

bool CollectionPlane::FirstIsUnGet() const { return items.empty() || !items.front()->isGet(); }

void CollectionPlane::OnSeleceItem(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return;
    CollectionItem* cell = items[static_cast<size_t>(index)];
    // Toggle changes on a hidden page are ignored, so the one made by Hide does not select a cell
    // while the page is inactive.
    if (cell == selectItem || !gameObject()->activeInHierarchy()) return;
    selectItem = cell;
    onSelectItem.Invoke(cell);
}

void CollectionPlane::ChangeState(bool b) {
    gameObject()->SetActive(b);
    if (b) Show();
}

void CollectionPlane::Show() {
    if (selectItem) {
        onSelectItem.Invoke(selectItem);
        return;
    }
    if (FirstIsUnGet()) {
        onSelectItem.Invoke(nullptr);
        return;
    }
    selectItem = items.front();
    // selectItem is already set, so a toggle callback raised here returns early and the selection
    // is reported once, by the line below.
    if (Module::UIToggle* toggle = selectItem->toggle.Get()) toggle->SetIsOn(true);
    onSelectItem.Invoke(selectItem);
}

void CollectionPlane::Hide() {
    // Forgetting the choice makes the next Show start from the front cell again.
    selectItem = nullptr;
    if (FirstIsUnGet()) return;
    if (Module::UIToggle* toggle = items.front()->toggle.Get()) toggle->SetIsOn(true);
}

}  // namespace Game
