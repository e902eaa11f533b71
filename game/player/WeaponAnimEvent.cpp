/*
 * Hands a clip event's name and text to the weapon, if one is set.
 */
#include "game/player/WeaponAnimEvent.h"

#include "game/player/Weapon.h"

namespace Game {

bool WeaponAnimEvent::OnAnimationEvent(const engine::AnimationEvent& event) {
    return weapon && weapon->OnClipEvent(event.functionName, event.stringParameter);
}

}  // namespace Game
