/*
 * Binds a cell to its skin in Init and redraws the lock and the mark from the skin's current
 * station in Refesh, which has to be called again whenever that station changes.
 */
#include "game/progression/CollectionSkinItem.h"

#include <memory>

#include "game/player/SkinEntity.h"

namespace Game {

void CollectionSkinItem::Init(SkinEntity* skinEntity) {
    skin = skinEntity;
    if (!skin) return;
    // The icon may arrive after the cell is destroyed, so the callback checks the Ref first.
    skin->GetIcon("Normal", [self = engine::Ref<CollectionSkinItem>(this)](std::shared_ptr<engine::Sprite> sprite) {
        if (CollectionSkinItem* item = self.Get(); item && item->skinIcon) item->skinIcon.Get()->sprite = std::move(sprite);
    });
}

void CollectionSkinItem::Refesh() {
    if (!skin) return;
    if (lockIcon) lockIcon.Get()->gameObject()->SetActive(skin->collectionStation == Module::SkinStation::UnGet);
    if (equipICon) equipICon.Get()->gameObject()->SetActive(skin->collectionStation == Module::SkinStation::Equip);
}

}  // namespace Game
