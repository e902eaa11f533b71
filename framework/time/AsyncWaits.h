/*
 * Implements each wait as a completion test plus a recycling scheme shared through a base
 * template. Take hands out a recycled or new object, the poll calls AsyncUpdate until isComplete
 * holds, and Finish then sends the wait through ReturnToPool. Every kind supplies Set, to load new
 * values, and Forget, to release what it observed; both are found at compile time through the W
 * parameter.
 */
#pragma once
// The seven wait kinds of Async, each with its own free queue of finished waits.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "framework/time/Async.h"

namespace Module {

// The free queue of one wait kind: finished waits, oldest first. A finished wait lets go of
// what it observed (Forget) when it enters the queue.
template <class W>
class PooledAsync : public Async {
public:
    // One queue exists per W, so the static_casts below are valid only when each kind passes
    // itself as W.
    static std::deque<W*>& classPool() {
        static std::deque<W*> pool;
        return pool;
    }
    // A wait from the free queue (oldest first) with new values, or a new one.
    template <class... A>
    static W* Take(A&&... args) {
        auto& pool = classPool();
        if (pool.empty()) return new W(std::forward<A>(args)...);
        W* w = pool.front();
        pool.pop_front();
        // No constructor runs for a recycled wait, so Set must overwrite all state left from the
        // previous use.
        w->Set(std::forward<A>(args)...);
        return w;
    }
    static void ClearPool() {
        auto& pool = classPool();
        while (!pool.empty()) {
            W* w = pool.front();
            pool.pop_front();
            delete w;
        }
    }
    void Clear() override { ClearPool(); }

private:
    void ReturnToPool() override {
        // Forget runs before the wait is queued: releasing a predicate's captures can run
        // destructors, and a wait they start must not be handed this object half-cleared.
        static_cast<W*>(this)->Forget();
        classPool().push_back(static_cast<W*>(this));
    }
};

class WaitForSecondsClass final : public PooledAsync<WaitForSecondsClass> {
public:
    explicit WaitForSecondsClass(float time) : remainTime(time) {}
    void Set(float time) { remainTime = time; }
    // A time of 0 or less completes at the first poll. With 0.5 and frames of 0.2, the rest goes
    // 0.3, 0.1, -0.1, so the third poll completes it and the overshoot is dropped.
    bool isComplete() override { return remainTime <= 0; }
    void AsyncUpdate() override;
    void Forget() {}
    float remainTime;
};

class WaitForSecondsRealtimeClass final : public PooledAsync<WaitForSecondsRealtimeClass> {
public:
    explicit WaitForSecondsRealtimeClass(float time) : remainTime(time) {}
    void Set(float time) { remainTime = time; }
    bool isComplete() override { return remainTime <= 0; }
    void AsyncUpdate() override;
    void Forget() {}
    float remainTime;
};

class WaitUntilClass final : public PooledAsync<WaitUntilClass> {
public:
    explicit WaitUntilClass(std::function<bool()> p) : predicate(std::move(p)) {}
    void Set(std::function<bool()> p) { predicate = std::move(p); }
    // An empty predicate never completes; such a wait stays listed until StopAsync or Reset
    // removes it.
    bool isComplete() override { return predicate && predicate(); }
    void Forget() { predicate = nullptr; }
    std::function<bool()> predicate;
};

class WaitForEndOfFrameClass final : public PooledAsync<WaitForEndOfFrameClass> {
public:
    WaitForEndOfFrameClass() = default;
    // A recycled wait still has the flag set from its last use; without this it would finish at
    // its first poll.
    void Set() { m_isComplete = false; }
    bool isComplete() override { return m_isComplete; }
    void AsyncUpdate() override;
    void Forget() {}
    // Writes the number of pooled waits to the engine's error log, then empties the queue.
    void Clear() override;
    bool m_isComplete = false;
};

class WaitForDownloadClass final : public PooledAsync<WaitForDownloadClass> {
public:
    explicit WaitForDownloadClass(std::shared_ptr<const engine::IWebDownload> d) : download(std::move(d)) {}
    void Set(std::shared_ptr<const engine::IWebDownload> d) { download = std::move(d); }
    // A null download counts as not done, so the wait stays pending.
    bool isComplete() override { return download && download->isDone(); }
    void Forget() { download.reset(); }
    std::shared_ptr<const engine::IWebDownload> download;
};

class WaitForAsyncOptionClass final : public PooledAsync<WaitForAsyncOptionClass> {
public:
    explicit WaitForAsyncOptionClass(std::shared_ptr<const engine::IAsyncOperation> o) : option(std::move(o)) {}
    void Set(std::shared_ptr<const engine::IAsyncOperation> o) { option = std::move(o); }
    bool isComplete() override { return option && option->isDone(); }
    void Forget() { option.reset(); }
    std::shared_ptr<const engine::IAsyncOperation> option;
};

class AssetProcessClass final : public PooledAsync<AssetProcessClass> {
public:
    explicit AssetProcessClass(std::shared_ptr<const IProcess> r) : _request(std::move(r)) {}
    void Set(std::shared_ptr<const IProcess> r) { _request = std::move(r); }
    bool isComplete() override { return _request && _request->isComplete(); }
    void Forget() { _request.reset(); }
    std::shared_ptr<const IProcess> _request;
};

}  // namespace Module
