#pragma once
// Main-thread waits for awaiting routines (engine::Routine), polled once per frame by the system
// tick (Async::Update).
//
//   engine::Routine TakeOut(Weapon* self) {
//       co_await Async::WaitforSeconds(0.5f, self);   // game seconds, owner key = self
//       ...
//   }
//
// Every wait lives in one list in registration order. The poll walks it once: each wait in the
// list when the walk reaches it is polled exactly once (also one appended during the walk); a
// completed wait resumes its routine synchronously inside the poll, then leaves the list and
// returns to its kind's free queue. StopAsync(key) abandons an owner's waits: the wait and its
// task are freed and the suspended routine is destroyed without running another statement.
// Owner keys are identities (object ids); the empty key is "no owner".
//
// Deltas are the game clock's: game seconds follow TimeHelper::deltaTimeIgnorePause (they stand
// still while paused, since the pause sets the scale to 0), real seconds
// TimeHelper::unscaledDeltaTimeIgnorePause (they keep running).
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/WebDownload.h"
#include "framework/core/ObjectKey.h"
#include "framework/time/AsyncTask.h"
#include "framework/time/IProcess.h"

namespace Module {

class Async {
public:
    Async(const Async&) = delete;
    Async& operator=(const Async&) = delete;
    virtual ~Async() = default;

    static AsyncTask& WaitforSeconds(float time, ObjectKey key = {});
    static AsyncTask& WaitforSecondsRealTime(float time, ObjectKey key = {});
    // A predicate that fails is logged and its wait is abandoned like a stopped one.
    static AsyncTask& WaitUntil(std::function<bool()> predicate, ObjectKey key = {});
    // Completes at its second poll: the next frame's poll when created outside the poll.
    static AsyncTask& WaitForEndOfFrame(ObjectKey key = {});
    // The reference forms need the object to outlive the wait; the shared forms keep it alive.
    static AsyncTask& WaitForDownload(std::shared_ptr<const engine::IWebDownload> download, ObjectKey key = {});
    static AsyncTask& WaitForDownload(const engine::IWebDownload& download, ObjectKey key = {});
    static AsyncTask& WaitForAsyncOption(std::shared_ptr<const engine::IAsyncOperation> option, ObjectKey key = {});
    static AsyncTask& WaitForAsyncOption(const engine::IAsyncOperation& option, ObjectKey key = {});
    static AsyncTask& WaitProcess(std::shared_ptr<const IProcess> request, ObjectKey key = {});
    static AsyncTask& WaitProcess(const IProcess& request, ObjectKey key = {});

    // Abandons every wait whose key is this one (the empty key: every wait without an owner).
    static void StopAsync(ObjectKey key);
    // One poll of every wait.
    static void Update();

    // Waits in the list.
    static size_t ActiveCount();
    // Abandons every wait and frees the free queues and the task pool (tests, shutdown).
    static void Reset();

    virtual bool isComplete() = 0;
    // One poll: the timed kinds subtract the frame's delta, then the completion test.
    virtual void AsyncUpdate();
    // Empties the free queue of this wait's kind.
    virtual void Clear() = 0;

    AsyncTask& task() const { return *m_task; }
    ObjectKey key() const { return m_key; }

protected:
    Async() = default;
    // Completes the wait: its task's result (the routine resumes), out of the list, into the
    // free queue of its kind.
    void Finish();
    // Registers a wait taken from a free queue or new: its task, its key, appended to the list.
    static AsyncTask& Register(Async* wait, ObjectKey key);

private:
    friend struct AsyncList;
    virtual void ReturnToPool() = 0;

    AsyncTask* m_task = nullptr;
    ObjectKey m_key;
    size_t m_slot = 0;
    bool m_listed = false;
    bool m_completing = false;
};

}  // namespace Module
