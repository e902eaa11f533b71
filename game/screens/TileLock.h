#pragma once
// The look of a store tile that locks after a take: open, it is pressable (unless its attempt
// runs) and shows its "take" look; locked, it shows its countdown badge (the parent object of
// remainTime) instead.
#include "game/screens/ShopItemChinese.h"

namespace Game {

inline void ShowTileLock(ShopItemChinese& tile, bool locked, bool attemptOpen) {
    tile.SetInteractable(!locked && !attemptOpen);
    if (engine::Text* t = tile.remainTime.Get())
        if (engine::Transform* badge = t->transform()->parent()) badge->gameObject()->SetActive(locked);
    if (engine::SceneObject* o = tile.adsBuy.Get()) o->SetActive(!locked);
}

}  // namespace Game
