/*
 * Runs the start-up steps strictly one after another as a coroutine. Each step's init receives the
 * shared process and returns the one to wait on; a watcher forwards that process's MoveNext until
 * it answers false, and logs a step that takes too long. An optional observer hears of each step
 * before its init and after its wait.
 */
#include "framework/shell/StartUpRoutine.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "framework/core/GameDebug.h"

namespace Module {
namespace {

constexpr float kDefaultStepWarningSeconds = 30.0f;

float& StepWarningSetting() {
    static float seconds = kDefaultStepWarningSeconds;
    return seconds;
}

// Forwards the process's advance step to the waiting routine and reports, once, a step that
// keeps it waiting too long.
class WatchedStep final : public engine::IEnumerator {
public:
    // The clock starts here, after the step's init has returned, so time spent inside init does
    // not count.
    WatchedStep(AsyncLoadProcessPtr process, std::string name)
        : process_(std::move(process)), name_(std::move(name)), began_(engine::Time::realtimeSinceStartupAsDouble()) {}

    bool MoveNext() override {
        // Asked first, so a step that has finished is never reported as late.
        if (!process_->MoveNext()) return false;
        // Read at each poll, so a changed setting also applies to a step already waiting. With 30
        // s, the first poll at 30 s or later logs, and the wait goes on.
        const float limit = StepWarningSetting();
        if (!reported_ && engine::Time::realtimeSinceStartupAsDouble() - began_ >= limit) {
            reported_ = true;
            GameDebug::LogErrorFormat("Start-up step {0} has not completed after {1} s; start-up is waiting for it",
                                      name_, limit);
        }
        return true;
    }

private:
    AsyncLoadProcessPtr process_;
    std::string name_;
    double began_;
    bool reported_ = false;
};

void Tell(const StartUpRoutine::Observer& observer, const StartUpProgress& progress) {
    // Guarded so that a failing observer does not end start-up.
    if (observer) engine::Guarded("StartUpRoutine.observer", [&] { observer(progress); });
}

}  // namespace

engine::Routine StartUpRoutine::Run(AsyncLoadProcessPtr process, std::vector<StartUpStep> steps, Observer observer) {
    // Without a process no step runs and the observer is not told.
    if (!process) {
        GameDebug::LogError("Start-up has no process to wait on");
        co_return;
    }
    const auto count = static_cast<int32_t>(steps.size());
    for (int32_t index = 0; index < count; ++index) {
        StartUpStep& step = steps[static_cast<size_t>(index)];
        // The index counts from 0: three steps report 0, 1 and 2 with a count of 3. The flag is
        // false before a step and true after it.
        Tell(observer, {index, count, step.name, false, process.get()});
        // A step without an init just waits on the shared process.
        AsyncLoadProcessPtr returned = step.init ? step.init(process) : process;
        if (!returned) {
            GameDebug::LogErrorFormat("Start-up step {0} returned no process; waiting on the shared one", step.name);
            returned = process;
        }
        co_await engine::WaitEnumerator(std::make_shared<WatchedStep>(std::move(returned), step.name));
        Tell(observer, {index, count, step.name, true, process.get()});
    }
}

float StartUpRoutine::stepWarningSeconds() { return StepWarningSetting(); }

void StartUpRoutine::SetStepWarningSeconds(float seconds) { StepWarningSetting() = seconds; }

}  // namespace Module
