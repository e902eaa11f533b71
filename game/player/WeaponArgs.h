#pragma once
// A weapon's tuning asset: spread factors, camera kick, noise ranges and clip names. Fields left
// out of the file keep the defaults below (those of a new asset).
//
// File form ("*.asset"): {"attckDistance": 2000, "firstBulletCount": 1, ..., "fireAudio": "pistol_fire"}
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace Game {

class WeaponArgs final : public engine::Asset {
public:
    explicit WeaponArgs(std::string address = {}) : Asset(std::move(address)) {}

    float attckDistance = 2000;      // reach of a glove skill
    int32_t firstBulletCount = 1;    // bullets given with the weapon when first obtained
    int32_t getBulletCount = 1;      // bullets given when an owned weapon is picked up again
    float moveMul = 2;               // displayed-spread factor while moving upright
    float crouchMoveMul = 1.5f;      // ... while crouched and moving
    float crouchMul = 0.5f;          // ... while crouched and still
    float maxAccurate = 70;          // bound of the displayed spread
    float fallAccurate = 80;         // spread decay per second
    float Recoil = 5;                // camera kick per shot, degrees
    float MaxRecoil = 30;            // bound of the accumulated kick, degrees
    float diffusionArea = 100;       // shotgun pellet spread radius, pixels
    float attackSoundRange = 100;    // noise radius of a shot
    float hitSoundRange = 10;        // noise radius of an impact
    std::string fireAudio;
    std::string toAimAudio;
    std::string toNoAimAudio;
    std::string emptyFireAuido;
    std::string reloadAudio;
    std::string emptyReloadAudio;

    // Reads the file form; a field of the wrong kind is an error.
    static std::shared_ptr<WeaponArgs> Read(std::string address, std::string_view bytes, std::string& error);
};

}  // namespace Game
