/*
 * Coroutines that wait in game time and then run a callback, once or repeatedly; an empty callback
 * is skipped while the waits go on.
 */
#include "game/level/PropTimers.h"

#include "engine/core/Waits.h"

namespace Game::PropTimers {

engine::Routine After(float seconds, std::function<void()> call) {
    co_await engine::WaitForSeconds(seconds);
    if (call) call();
}

engine::Routine Repeat(float first, float every, std::function<void()> call) {
    co_await engine::WaitForSeconds(first);
    while (true) {
        if (call) call();
        co_await engine::WaitForSeconds(every);
    }
}

}  // namespace Game::PropTimers
