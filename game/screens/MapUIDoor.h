#pragma once
// MapUIDoor: a door marker on the map screen: shown exactly when the level's door prop under its
// mapID carries the Off state.
#include <string>

#include "engine/core/Behaviour.h"

namespace Game {

class PropsCreator;

class MapUIDoor final : public engine::Behaviour {
public:
    // The door prop's id in the level ("0" until set in the layout).
    std::string mapID = "0";

    void RefeshState(const PropsCreator* prop);
};

}  // namespace Game
