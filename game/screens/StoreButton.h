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

}  // namespace Game
