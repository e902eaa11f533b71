#pragma once
// A level object below a node root that acts when a run begins (the prop and monster spawners).
#include "game/level/EnterNodeType.h"

namespace Game {

class IMissionEditor {
public:
    virtual ~IMissionEditor() = default;
    // The run begins: fresh (Restart) or continuing the save (FromSave).
    virtual void OnEnterBattle(EnterNodeType type) = 0;
};

}  // namespace Game
