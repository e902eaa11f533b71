#pragma once
// Timed calls owned by a prop: routines on game time (WaitForSeconds), started on the prop with
// Component::StartRoutine, so deactivating or destroying the prop ends them.
#include <functional>

#include "engine/core/Routine.h"

namespace Game::PropTimers {

// call() after `seconds`.
engine::Routine After(float seconds, std::function<void()> call);
// call() after `first` seconds, then every `every` seconds, for the owner's life.
engine::Routine Repeat(float first, float every, std::function<void()> call);

}  // namespace Game::PropTimers
