/*
 * Applies a tab's change to its look and tells the store, through the returned bool, whether it
 * has a page to fill.
 */
#include "game/screens/StoreButton.h"

namespace Game {

void StoreButton::Select(bool select) {
    if (engine::SceneObject* o = light.Get()) o->SetActive(select);
    SetInteractable(!select);
}

StoreButton* StoreTab(const std::vector<engine::Ref<StoreButton>>& tabs, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < tabs.size() ? tabs[static_cast<size_t>(index)].Get() : nullptr;
}

bool StoreTabSwitchedOn(const std::vector<engine::Ref<StoreButton>>& tabs, Module::ToggleTreeStation to, int32_t index) {
    StoreButton* tab = StoreTab(tabs, index);
    switch (to) {
        case Module::ToggleTreeStation::Unactive:
            if (tab) tab->gameObject()->SetActive(false);
            return false;
        case Module::ToggleTreeStation::Off:
            if (tab) tab->Select(false);
            return false;
        // The On case neither selects the tab nor checks that it exists: the caller does both.
        case Module::ToggleTreeStation::On: return true;
    }
    return false;
}

}  // namespace Game
