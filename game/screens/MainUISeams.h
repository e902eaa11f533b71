#pragma once
// What the main menu asks of the start-up above it: whether the player's opening story has not
// yet played in this process (the entry's first-game flag). The entry fills it; until then a
// fresh process is assumed.
#include <functional>

namespace Game {

class MainUISeams {
public:
    static std::function<bool()>& firstGame() {
        static std::function<bool()> source;
        return source;
    }
};

}  // namespace Game
