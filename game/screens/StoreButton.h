#pragma once
// StoreButton: a tab of a store's tab tree ("StoreUI", the merchant's shop). Selected, it shows
// its light and takes no taps; deselected, the light hides and the tab is tappable again. The
// merchant's shop gives each tab its list of goods.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/ToggleTree.h"
#include "game/commerce/IRewardBag.h"

namespace Game {

class StoreButton : public Module::ToggleTree {
public:
    // Shown while the tab is selected.
    engine::Ref<engine::SceneObject> light;
    // The goods of the tab (empty at creation).
    std::vector<std::shared_ptr<IRewardBag>> rewards;

    void Select(bool select);
    void SetReward(std::vector<std::shared_ptr<IRewardBag>> list) { rewards = std::move(list); }
};

// The tab at `index`, null when there is none.
StoreButton* StoreTab(const std::vector<engine::Ref<StoreButton>>& tabs, int32_t index);
// A tab's change as the stores take it: a tab made unavailable is hidden, one switched off is
// deselected; true only when the tab at `index` was switched on (the store then fills it).
bool StoreTabSwitchedOn(const std::vector<engine::Ref<StoreButton>>& tabs, Module::ToggleTreeStation to, int32_t index);

// Sends each tab's changes, with the tab's index, to `view`'s OnToggleButton while the view lives.
template <class View>
void WireStoreTabs(const std::vector<engine::Ref<StoreButton>>& tabs, View* view) {
    const engine::Ref<View> self(view);
    for (size_t i = 0; i < tabs.size(); ++i) {
        StoreButton* tab = tabs[i].Get();
        if (!tab) continue;
        tab->AddListener(
            [self](Module::ToggleTreeStation from, Module::ToggleTreeStation to, int32_t index) {
                if (View* v = self.Get()) v->OnToggleButton(from, to, index);
            },
            static_cast<int32_t>(i));
    }
}

}  // namespace Game
