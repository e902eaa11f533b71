#pragma once
// The start routine of the entry component: the start-up steps in their fixed order, each
// followed by a wait on the shared process.
//
// The step contract: every manager that takes part in start-up offers
// `AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process)` and returns the object it received.
//   1. Finished at once: clear the done flag (Reset), do the work, SetComplete, return it.
//   2. Finished later: clear the done flag, start the work, return it; the work's completion
//      callback calls SetComplete.
//   3. Not involved: return it untouched; it is still done from the step before.
// The process starts not done, so the first step must complete it itself.
//
// Run calls one step, waits on the returned process with the engine's enumerator wait (no
// suspension when it is already done) and goes on with the next step once it reports done.
// A step still not done after stepWarningSeconds() of real time is logged once, naming the step;
// start-up keeps waiting for it.
//
// An observer, when given, hears of every step twice: as it begins (before its Init runs) and
// once its wait is over. A failing observer is logged and start-up goes on.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

struct StartUpStep {
    // Named in the watchdog's message, e.g. "Language.Init".
    std::string name;
    std::function<AsyncLoadProcessPtr(AsyncLoadProcessPtr)> init;
};

// What an observer hears: step `index` of `count`, named `name`, beginning or done.
struct StartUpProgress {
    int32_t index = 0;
    int32_t count = 0;
    std::string_view name;
    bool done = false;
    // The shared process (its counter is the finished-step count the managers reported).
    const AsyncLoadProcess* process = nullptr;
};

class StartUpRoutine {
public:
    using Observer = std::function<void(const StartUpProgress&)>;

    // Starts at once (the first step runs inside this call); adopt it with StartRoutine.
    static engine::Routine Run(AsyncLoadProcessPtr process, std::vector<StartUpStep> steps, Observer observer = {});

    // Real seconds after which a step still waiting is reported (default 30).
    static float stepWarningSeconds();
    static void SetStepWarningSeconds(float seconds);
};

}  // namespace Module
