#pragma once
// AssExcuteTimeline: the cut-scene of a player-monster encounter (stealth kill, execution,
// get-out, the player's death). Not covered: it shows the director's object, keeps the callback,
// starts the director, blocks the back key and binds "PlayerAnim" to the player's cut-scene body
// and "MonsterAnim" to the monster's animator (the first animator of the monster's object tree),
// each when given. Its end is the base part alone.
#include "game/level/PlayerTimeline.h"

namespace Game {

class AssExcuteTimeline : public PlayerTimeline {
public:
    const char* kindName() const override { return "AssExcuteTimeline"; }
    void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) override;
};

}  // namespace Game
