/*
 * Binds a cell to its entry and draws the entry's state on demand. Init only requests the icon, so
 * the caller has to run Refesh afterwards and again after each state change.
 */
#include "game/progression/CollectionItem.h"

#include <memory>

#include "game/progression/Collection.h"

namespace Game {

void CollectionItem::Init(Collection* collection, Module::UIToggleGroup* group) {
    if (Module::UIToggle* t = toggle.Get(); t && group) t->SetGroup(group);
    target = collection;
    if (!collection) return;
    collection->target()->GetIcon(static_cast<int32_t>(CollectionStation::Get),
                                  [self = engine::Ref<CollectionItem>(this)](std::shared_ptr<engine::Sprite> sprite) {
                                      // The sprite may arrive after the cell is gone, hence the
                                      // check through the Ref.
                                      if (CollectionItem* item = self.Get(); item && item->icon) item->icon.Get()->sprite = std::move(sprite);
                                  });
}

bool CollectionItem::isGet() const { return target && target->target()->isGet(); }

void CollectionItem::Refesh() {
    if (!target) return;
    const CollectionStation state = target->station();
    const bool found = state != CollectionStation::UnGet;
    if (lockIcon) lockIcon.Get()->SetActive(!found);
    if (icon) icon.Get()->gameObject()->SetActive(found);
    if (tipObj) tipObj.Get()->SetActive(state == CollectionStation::NewGet);
    // activeSelf reads the flag set just above, so a hidden parent page does not make a found cell
    // unpressable.
    if (toggle) toggle.Get()->SetInteractable(icon ? icon.Get()->gameObject()->activeSelf() : found);
}

}  // namespace Game
