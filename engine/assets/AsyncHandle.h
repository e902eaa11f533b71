#pragma once
// The handle of an asynchronous asset operation (load, instantiate, scene load or unload).
// Copies share one operation. It is an engine::IEnumerator (MoveNext true while the operation
// runs), so a routine can wait for it: `co_await engine::WaitEnumerator(handle)`.
//
// Completion: the operation ends on a later frame (Assets::SetLatency), at the frame's asset phase;
// it succeeds with a result or fails with none and an error in the log. Either way every
// completion callback is called, in the order attached (one attached to a finished operation is
// called at once). Release drops the result; a released operation calls nobody back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/IEnumerator.h"
#include "engine/core/Log.h"

namespace engine {

enum class AsyncStatus : uint8_t { None, Succeeded, Failed };

template <class R>
class AsyncHandle;

template <class R>
struct AsyncOperation {
    std::string address;
    AsyncStatus status = AsyncStatus::None;
    R result{};
    bool released = false;
    std::vector<std::function<void(const AsyncHandle<R>&)>> callbacks;
};

template <class R>
class AsyncHandle final : public IEnumerator {
public:
    AsyncHandle() = default;
    explicit AsyncHandle(std::shared_ptr<AsyncOperation<R>> op) : op_(std::move(op)) {}
    AsyncHandle(const AsyncHandle&) = default;
    AsyncHandle& operator=(const AsyncHandle&) = default;

    // A live operation that was not released.
    bool IsValid() const { return op_ && !op_->released; }
    bool IsDone() const { return op_ && op_->status != AsyncStatus::None; }
    AsyncStatus Status() const { return op_ ? op_->status : AsyncStatus::None; }
    bool Succeeded() const { return Status() == AsyncStatus::Succeeded; }
    // The result (empty until it succeeded and after release).
    const R& Result() const {
        static const R none{};
        return IsValid() ? op_->result : none;
    }
    const std::string& address() const {
        static const std::string none;
        return op_ ? op_->address : none;
    }

    // `callback(handle)` when the operation ends; at once when it has ended already.
    void Completed(std::function<void(const AsyncHandle&)> callback) const {
        if (!IsValid() || !callback) return;
        if (IsDone()) {
            Guarded("Asset completion", [&] { callback(*this); });
        } else {
            op_->callbacks.push_back(std::move(callback));
        }
    }

    // Drops the result and the pending callbacks; the handle (and its copies) read invalid.
    void Release() {
        if (!op_) return;
        op_->released = true;
        op_->result = R{};
        op_->callbacks.clear();
    }

    bool MoveNext() override { return IsValid() && !IsDone(); }

    friend bool operator==(const AsyncHandle& a, const AsyncHandle& b) { return a.op_ == b.op_; }

    // Ends the operation (the asset system calls it): status and result, then the callbacks.
    void Finish(AsyncStatus status, R result) const {
        if (!op_ || op_->status != AsyncStatus::None) return;
        op_->status = status;
        if (op_->released) return;
        op_->result = std::move(result);
        auto callbacks = std::move(op_->callbacks);
        op_->callbacks.clear();
        for (auto& callback : callbacks) {
            if (!IsValid()) break;  // a callback released it
            Guarded("Asset completion", [&] { callback(*this); });
        }
    }

    static AsyncHandle Start(std::string address) {
        auto op = std::make_shared<AsyncOperation<R>>();
        op->address = std::move(address);
        return AsyncHandle(std::move(op));
    }

private:
    std::shared_ptr<AsyncOperation<R>> op_;
};

}  // namespace engine
