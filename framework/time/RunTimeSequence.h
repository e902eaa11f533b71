#pragma once
// A queue of steps run one after another. A step does not finish by returning: it finishes when
// something calls NextAction(), at once or much later from a callback. A step that calls
// NextAction() inside its own BeginAction() begins the following step at once, nested inside it.
//
// With autoDestroy (the default) the sequence clears itself when it runs out of steps: queue,
// running step, count and the three hooks go, and it can be filled and run again. The sequence
// must outlive its running steps' calls into it.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/time/IProcess.h"
#include "framework/time/IRunTime.h"

namespace Module {

class RunTimeSequence : public IProcess {
public:
    // Counts the sequence: ID is the number of sequences created so far (the first is 1).
    RunTimeSequence();
    RunTimeSequence(const RunTimeSequence&) = delete;
    RunTimeSequence& operator=(const RunTimeSequence&) = delete;

    static int32_t totalCount();

    // Appends a step; its index becomes the number of steps added since the last clear.
    void Add(std::shared_ptr<IRunTime> runtime);
    void AddRange(const std::vector<std::shared_ptr<IRunTime>>* list);
    void AddRange(const std::vector<std::shared_ptr<IRunTime>>& list) { AddRange(&list); }
    // Moves every queued step of the other sequence here, oldest first.
    void AddSequence(RunTimeSequence& sequence);

    // Completes the running step and begins the next; with none left: onComplete, complete, and
    // with autoDestroy a clear. The first call since a clear raises onStart.
    void NextAction();
    // Empties the queue, forgets the running step, count 0, not complete, drops the three hooks
    // (not the listener).
    void Clear();

    // Adds to the hooks (adding twice runs twice).
    void OnComplete(Callback<> callback) { onComplete.Add(std::move(callback)); }
    void OnStart(Callback<> callback) { onStart.Add(std::move(callback)); }
    void OnNextAction(Callback<IRunTime*> callback) { onNextAction.Add(std::move(callback)); }

    // No step queued and the complete flag set, or else the listener answers true.
    bool isComplete() const override;
    // The enumerator: running while not complete; Reset is Clear.
    bool MoveNext() override { return !isComplete(); }
    void Reset() override { Clear(); }
    IRunTime* Current() const { return m_run.get(); }

    int32_t ID() const { return m_id; }
    IRunTime* run() const { return m_run.get(); }
    int32_t count() const { return static_cast<int32_t>(m_queue.size()); }
    int32_t totalChild() const { return m_totalChild; }

    bool autoDestroy = true;
    Delegate<> onComplete;
    Delegate<> onStart;
    Delegate<IRunTime*> onNextAction;

private:
    int32_t m_id;
    bool m_isComplete = false;
    int32_t m_totalChild = 0;
    std::shared_ptr<IRunTime> m_run;
    std::deque<std::shared_ptr<IRunTime>> m_queue;
};

}  // namespace Module
