#pragma once
// UIEvent<Args...>: the widgets' listener list (a button's onClick, a toggle's onValueChanged).
// AddListener appends and returns a key; RemoveListener(key) takes that entry out;
// RemoveAllListeners empties the list. Invoke calls the entries in order over the list as it
// stood when the invocation began: listeners added or removed meanwhile take effect from the next
// invocation. A listener that throws ends that invocation and the failure reaches the invoker.
// Copy-on-write: an invocation holds the list it started with; changing the list while one holds
// it builds a new list.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Key = uint64_t;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    Key AddListener(Listener listener) {
        const Key key = ++lastKey_;
        Writable().push_back({key, std::move(listener)});
        return key;
    }
    // False when no entry has the key.
    bool RemoveListener(Key key) {
        if (!list_) return false;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i].key != key) continue;
            auto& w = Writable();
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        return false;
    }
    void RemoveAllListeners() { list_.reset(); }
    int32_t GetListenerCount() const { return list_ ? static_cast<int32_t>(list_->size()) : 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const Entries> held = list_;
        if (!held) return;
        for (const Entry& e : *held) e.call(args...);
    }

private:
    struct Entry {
        Key key;
        Listener call;
    };
    using Entries = std::vector<Entry>;
    Entries& Writable() {
        if (!list_) {
            list_ = std::make_shared<Entries>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<Entries>(*list_);
        }
        return *list_;
    }
    std::shared_ptr<Entries> list_;
    Key lastKey_ = 0;
};

}  // namespace engine
