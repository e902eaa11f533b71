#pragma once
// What the player is doing, as one set of bit flags (Player::Station).
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

enum class PlayerStation : int32_t {
    Aim = 1,                // aiming down the sights
    Crouch = 2,             // crouched
    WaitingAttack = 4,      // a shot is in progress
    OpenBackpack = 8,       // reserved
    Reloading = 16,         // reloading
    Ass = 32,               // stealth kill playing
    Excute = 64,            // execution or escape playing
    Hiding = 128,           // reserved
    WeaponChanging = 256,   // a weapon is being put away or drawn
    Death = 512,            // dead
    Story = 1024,           // story cut-scene playing
    Weak = 2048,            // exhausted
    Running = 4096,         // running
    Hurt = 8192,            // reserved
    BowReloading = 16384,   // crossbow reloading
    MeleeAttack = 32768,    // the gloves' skill attack is out
    Stealth = 65536,        // invisible to monsters
    TimeCtrl = 131072,      // slowed time is running
    ShotGunReload = 262144, // shotgun reloading shell by shell
};

constexpr PlayerStation operator|(PlayerStation a, PlayerStation b) {
    return static_cast<PlayerStation>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr int32_t Bits(PlayerStation s) { return static_cast<int32_t>(s); }

// Member names, for the tuning asset and diagnostics.
constexpr auto EnumMembers(PlayerStation) {
    using M = Module::EnumMember<PlayerStation>;
    using S = PlayerStation;
    return std::array{M{S::Aim, "Aim"},
                      M{S::Crouch, "Crouch"},
                      M{S::WaitingAttack, "WaitingAttack"},
                      M{S::OpenBackpack, "OpenBackpack"},
                      M{S::Reloading, "Reloading"},
                      M{S::Ass, "Ass"},
                      M{S::Excute, "Excute"},
                      M{S::Hiding, "Hiding"},
                      M{S::WeaponChanging, "WeaponChanging"},
                      M{S::Death, "Death"},
                      M{S::Story, "Story"},
                      M{S::Weak, "Weak"},
                      M{S::Running, "Running"},
                      M{S::Hurt, "Hurt"},
                      M{S::BowReloading, "BowReloading"},
                      M{S::MeleeAttack, "MeleeAttack"},
                      M{S::Stealth, "Stealth"},
                      M{S::TimeCtrl, "TimeCtrl"},
                      M{S::ShotGunReload, "ShotGunReload"}};
}

}  // namespace Game
