#pragma once
// The physics layer masks and layer numbers every ray cast and layer switch of the game uses,
// computed once, on first use, from the engine's named layers (a mask is the OR of 1 shifted
// by each named layer's number; an unknown name adds nothing, an unknown layer number is -1).
#include <cstdint>

namespace Game {

class MaskLayer {
public:
    // Lines of sight to the player.
    static int32_t LookPointBlock() { return Get().lookPointBlock; }
    // Static obstacles.
    static int32_t obstacal() { return Get().obstacal; }
    // The player's layer.
    static int32_t Playerlayer() { return Get().playerlayer; }
    // Every ray and sweep of the player's weapons and skills.
    static int32_t PlayerShot() { return Get().playerShot; }
    // Monster projectiles.
    static int32_t MonsteShot() { return Get().monsteShot; }
    // Pieces taken out of play.
    static int32_t unActiveThing() { return Get().unActiveThing; }
    // Dead bodies placed in the level.
    static int32_t deadMonster() { return Get().deadMonster; }

private:
    struct Values {
        int32_t lookPointBlock, obstacal, playerlayer, playerShot, monsteShot, unActiveThing, deadMonster;
    };
    static const Values& Get();
};

}  // namespace Game
