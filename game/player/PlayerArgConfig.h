#pragma once
// The player's tuning asset ("Agent/Player/PlayerArgConfig.asset"): heights, turn speeds,
// stamina rates, step and hurt sounds, noise ranges, stealth-kill reach and the two lists of
// state rules. Read-only at run time; fields left out keep the defaults of a new asset.
//
// File form:
//   {"standHeight": 1.72, ..., "walkAudio": ["walk_1", "walk_2"], "hurtAudio": ["hurt_1"],
//    "rejectStationConfig": [{"inStation": "Crouch", "outStations": ["Running"]}],
//    "baseStationConfig": []}          (stations by member name or number)
//
// Checks at load (each logged as an error, the asset still loads): a base rule that closes a
// cycle of removals is dropped; an empty hurtAudio, or a crouch step list shorter than the walk
// list, is reported (a missing entry then plays nothing).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/player/PlayerStation.h"

namespace Game {

// One state rule: the flag it is about, and the flags it removes first, in order.
struct PlayerStationConfig {
    PlayerStation inStation = PlayerStation::Aim;
    std::vector<PlayerStation> outStations;
};

class PlayerArgConfig final : public engine::Asset {
public:
    static constexpr std::string_view Address = "Assets/Bundles/Agent/Player/PlayerArgConfig.asset";

    explicit PlayerArgConfig(std::string address = {}) : Asset(std::move(address)) {}

    float standHeight = 1.72f;
    float squatHeight = 0.8f;
    float rotateSpeed = 0.16f;
    float aimRotateSpeed = 0.05f;
    float strengthRecover = 15;
    float runStrengthExpend = 15;
    float energyRecover = 15;
    float squatWalkAudioTime = 1;
    std::vector<std::string> squatWalkAudio;
    float walkAudioTime = 1;
    float runAudioTime = 1;
    std::vector<std::string> walkAudio;
    float hurtAudioTime = 0.6f;
    std::vector<std::string> hurtAudio;
    float stepRange = 0.5f;
    float squatStepRange = 0.5f;
    float runStepRange = 0.5f;
    float assDistance = 3;
    float assAngle = 60;
    std::vector<PlayerStationConfig> rejectStationConfig;
    std::vector<PlayerStationConfig> baseStationConfig;

    // The first reject rule about exactly `station` with flags to remove; null otherwise.
    const PlayerStationConfig* GetRejectStation(PlayerStation station) const;
    // The first base rule about exactly `station` (an empty one too); null otherwise.
    const PlayerStationConfig* GetBaseStation(PlayerStation station) const;

    // Drops, in list order, every base rule whose removals reach its own flag again through the
    // rules kept before it and itself; logs each with the flags of the cycle.
    void DropCyclicBaseRules();
    // Logs the sound-list faults (empty hurt list, crouch list shorter than the walk list).
    void CheckSounds() const;

    static std::shared_ptr<PlayerArgConfig> Read(std::string address, std::string_view bytes, std::string& error);
};

}  // namespace Game
