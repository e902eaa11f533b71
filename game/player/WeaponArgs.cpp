/*
 * Turns tuning text into a WeaponArgs asset. Read parses the JSON, makes an object that already
 * holds the member defaults, then lets Number and Text overwrite it key by key. The && chain stops
 * at the first field that fails, so error keeps that field's message, and the half-filled object
 * is given up for a null result.
 */
#include "game/player/WeaponArgs.h"

#include "game/player/AssetFields.h"

namespace Game {

namespace AssetFields {

bool Text(const engine::Json& file, std::string_view key, std::string& out, std::string& error) {
    const auto it = file.find(std::string(key));
    // A missing key is a success that leaves out alone: {"fireAudio": "pistol_fire"} sets
    // fireAudio and keeps reloadAudio empty.
    if (it == file.end()) return true;
    // A key that is present with null is not a string either, so it fails here and does not count
    // as missing.
    if (!it->is_string()) {
        error = "\"" + std::string(key) + "\" is a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace AssetFields

std::shared_ptr<WeaponArgs> WeaponArgs::Read(std::string address, std::string_view bytes, std::string& error) {
    engine::Json file;
    if (!engine::ParseJsonText(bytes, file, error)) return nullptr;
    if (!file.is_object()) {
        error = "weapon tuning is a JSON object";
        return nullptr;
    }
    auto args = std::make_shared<WeaponArgs>(std::move(address));
    using AssetFields::Number;
    using AssetFields::Text;
    const bool ok = Number(file, "attckDistance", args->attckDistance, error) &&
                    Number(file, "firstBulletCount", args->firstBulletCount, error) &&
                    Number(file, "getBulletCount", args->getBulletCount, error) && Number(file, "moveMul", args->moveMul, error) &&
                    Number(file, "crouchMoveMul", args->crouchMoveMul, error) && Number(file, "crouchMul", args->crouchMul, error) &&
                    Number(file, "maxAccurate", args->maxAccurate, error) && Number(file, "fallAccurate", args->fallAccurate, error) &&
                    Number(file, "Recoil", args->Recoil, error) && Number(file, "MaxRecoil", args->MaxRecoil, error) &&
                    Number(file, "diffusionArea", args->diffusionArea, error) &&
                    Number(file, "attackSoundRange", args->attackSoundRange, error) &&
                    Number(file, "hitSoundRange", args->hitSoundRange, error) && Text(file, "fireAudio", args->fireAudio, error) &&
                    Text(file, "toAimAudio", args->toAimAudio, error) && Text(file, "toNoAimAudio", args->toNoAimAudio, error) &&
                    Text(file, "emptyFireAuido", args->emptyFireAuido, error) && Text(file, "reloadAudio", args->reloadAudio, error) &&
                    Text(file, "emptyReloadAudio", args->emptyReloadAudio, error);
    // error is meaningful only when this is null.
    return ok ? args : nullptr;
}

}  // namespace Game
