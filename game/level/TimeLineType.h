#pragma once
// The kind of encounter a player cut-scene shows; carried by "MonsterTimeLine" and
// "MonsterEndTimeLine".
#include <cstdint>

namespace Game {

enum class TimeLineType : int32_t {
    Ass = 0,        // stealth kill
    Exc = 1,        // execution
    Story = 2,
    KillPlayer = 3,  // the player is killed
    AssAbsorb = 4,   // stealth kill that absorbs energy
    GetOut = 5,      // the player frees himself from a grab
};

}  // namespace Game
