#pragma once
// CollectionPlane: the collection screen's page of one collection kind. It lists its entries as
// pooled cells under itemRoot (whose toggle group they join), found cells first and each group
// by collectionIndex, and announces the selected cell (none when the page has no found entry).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/Delegate.h"
#include "framework/ui/UIToggleGroup.h"
#include "game/progression/CollectionItem.h"

namespace Game {

class Collection;

class CollectionPlane : public engine::Behaviour {
public:
    std::string itemPath = CollectionItem::Path;
    engine::Ref<engine::Transform> itemRoot;  // layout: the cells' parent, with their toggle group
    std::vector<CollectionItem*> items;       // display order once sorted
    std::vector<Collection*> collections;     // the entries given, in that order
    engine::Ref<Module::UIToggleGroup> group;
    Module::Delegate<CollectionItem*> onSelectItem;  // the selected cell, or null
    CollectionItem* selectItem = nullptr;

    // Adds the entry and a pooled cell for it; callBack once the cell has arrived.
    void CreatItem(Collection* c, std::function<void()> callBack);
    // Refreshes every cell, then sorts: found first, then by collectionIndex (equal indices keep
    // their order); the group may be all off only when the page has no found entry.
    void Refesh();
    // The cell at index was switched on: announced when new and the page is active.
    void OnSeleceItem(int32_t index);
    // Shows the page and runs Show, or hides it.
    void ChangeState(bool b);
    // Announces the selected cell again, else none for a page without found entries, else
    // selects and announces the first cell.
    void Show();
    // Forgets the selection; switches the first cell on when it is found.
    void Hide();

    // Sorts items by comparison (negative: a before b; stable); with sortTransform each cell's
    // sortIndex and sibling position follow its place.
    template <class T>
    void SortToggles(std::function<int32_t(T*, T*)> comparison, bool sortTransform) {
        std::stable_sort(items.begin(), items.end(), [&](CollectionItem* a, CollectionItem* b) {
            return comparison(static_cast<T*>(a), static_cast<T*>(b)) < 0;
        });
        if (!sortTransform) return;
        for (size_t i = 0; i < items.size(); ++i) {
            items[i]->sortIndex = static_cast<int32_t>(i);
            items[i]->transform()->SetSiblingIndex(static_cast<int32_t>(i));
        }
    }

private:
    bool FirstIsUnGet() const;
};

}  // namespace Game
