#pragma once
// The talents' battle system, as far as the player reads it: the owned attribute and buff
// talents, in the order they became owned. It exists for one level run; Current() is the one that
// exists, or null (no talents then).
#include <memory>
#include <vector>

#include "game/level/BattleSystem.h"
#include "game/player/Gift.h"

namespace Game {

class GiftCtrl : public BattleSystem {
public:
    GiftCtrl();
    ~GiftCtrl() override;
    GiftCtrl(const GiftCtrl&) = delete;
    GiftCtrl& operator=(const GiftCtrl&) = delete;

    // The system of the running level, or null.
    static GiftCtrl* Current();

    // Owned attribute talents.
    std::vector<std::shared_ptr<Gift>> attGift;
    // Owned buff talents.
    std::vector<std::shared_ptr<Gift>> buffGift;
};

}  // namespace Game
