#include "game/screens/StoreButton.h"

namespace Game {

void StoreButton::Select(bool select) {
    if (engine::SceneObject* o = light.Get()) o->SetActive(select);
    SetInteractable(!select);
}

}  // namespace Game
