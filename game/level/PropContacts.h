#pragma once
// Small helpers the prop kinds share: whether a trigger contact is the player, and the fields of
// a saved state text ("1_True_0_False").
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/level/MaskLayer.h"

namespace Game::PropContacts {

// The contact is an object on the player's layer.
inline bool IsPlayer(const engine::Collider* other) {
    return other && other->gameObject() && other->gameObject()->layer() == MaskLayer::Playerlayer();
}

// The "_"-separated fields of a state text (one empty field for an empty text).
inline std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('_', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// A boolean as the save writes it.
inline const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace Game::PropContacts
