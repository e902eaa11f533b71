#pragma once
// The HUD's weapon and talent quick-select panel: shown over the paused level while the player
// chooses, closed by the HUD.
#include "engine/core/Behaviour.h"

namespace Game {

class WeaponGiftSlot : public engine::Behaviour {
public:
    void Show() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
};

}  // namespace Game
