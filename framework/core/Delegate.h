#pragma once
// Multicast callbacks: hook lists, class events and the event bus's callback lists.
//
// A Delegate is an ordered list of callbacks. Add appends; Remove takes out the last entry equal
// to the given one; Invoke calls every entry in order over the list as it stood when the
// invocation began (a callback added meanwhile is first called next time, one removed meanwhile
// is still called if it comes later). A failure thrown by an entry ends that invocation and
// reaches the invoker. Main thread only: the list's reference count is not atomic.
//
// Two entries are equal when they have the same target and the same operation:
//   Bind(obj, &T::Method)  compares by (obj, Method);
//   a plain function       compares by the function;
//   a lambda or functor    gets a new identity token when it is wrapped (at registration);
//                          keep the key that Add returns, or a Subscription, to remove it.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Module {

// How a callback receives an argument of type T: scalars (numbers, enums, pointers) and
// references as they are, class types by const reference, so invoking copies nothing.
template <class T>
using Param = std::conditional_t<std::is_scalar_v<T> || std::is_reference_v<T>, T, const T&>;

// An object and one of its member functions, comparable as a callback: see Bind.
template <class T, class M>
struct MethodBinding {
    T* obj;
    M method;
};

// A comparable callback calling obj->*method. The object must outlive its registrations.
template <class T, class M>
    requires std::is_member_function_pointer_v<M>
MethodBinding<T, M> Bind(T* obj, M method) {
    return {obj, method};
}
template <class T, class M>
    requires std::is_member_function_pointer_v<M>
MethodBinding<T, M> Bind(T& obj, M method) {
    return {&obj, method};
}

// The identity of one callback (target and operation). Empty when default-constructed.
class CallbackKey {
public:
    CallbackKey() = default;

    template <class T, class M>
    CallbackKey(const MethodBinding<T, M>& binding)
        : target_(static_cast<const void*>(binding.obj)), kind_(&Tag<M>::value) {
        static_assert(sizeof(M) <= sizeof(op_), "member function pointer too large");
        std::memcpy(op_.data(), &binding.method, sizeof(M));
    }

    template <class R, class... P>
    CallbackKey(R (*function)(P...))
        : kind_(&Tag<R (*)(P...)>::value) {
        op_[0] = reinterpret_cast<uintptr_t>(function);
    }

    // A key equal to no other key made before or after.
    static CallbackKey NewToken() {
        static uint64_t counter = 0;
        CallbackKey key;
        key.kind_ = &Tag<TokenTag>::value;
        key.op_[0] = static_cast<uintptr_t>(++counter);
        return key;
    }

    explicit operator bool() const { return kind_ != nullptr; }
    bool operator==(const CallbackKey&) const = default;

private:
    struct TokenTag {};
    template <class K>
    struct Tag {
        static constexpr char value = 0;
    };

    const void* target_ = nullptr;
    const void* kind_ = nullptr;
    std::array<uintptr_t, 2> op_{};
};

// One entry of a Delegate: the call and its identity.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Param<Args>...)>;

    // A lambda or function object gets a new identity token; a plain function is its own identity.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<std::decay_t<F>&, Param<Args>...>)
    Callback(F&& f)
        : key_(MakeKey(f)), fn_(std::forward<F>(f)) {}

    template <class T, class M>
    Callback(const MethodBinding<T, M>& binding)
        : key_(binding), fn_([obj = binding.obj, method = binding.method](Param<Args>... args) {
              std::invoke(method, obj, args...);
          }) {}

    const CallbackKey& Key() const { return key_; }
    operator const CallbackKey&() const { return key_; }

    void operator()(Param<Args>... args) const { fn_(args...); }

private:
    template <class F>
    static CallbackKey MakeKey(const F& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
            return CallbackKey(static_cast<D>(f));
        } else {
            return CallbackKey::NewToken();
        }
    }

    CallbackKey key_;
    Function fn_;
};

namespace detail {

// What a Subscription holds of its Delegate; it dies with the Delegate.
struct DelegateAnchor {
    void* owner;
    bool (*remove)(void* owner, const CallbackKey& key);
};

// An immutable list shared by the Delegate and the invocations running over it. Changing it
// builds a new list unless nobody else holds the current one (copy on write).
template <class Entry>
class SharedList {
public:
    SharedList() = default;
    SharedList(const SharedList& other) : block_(other.block_) {
        if (block_) ++block_->refs;
    }
    SharedList(SharedList&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    SharedList& operator=(SharedList other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~SharedList() { Release(); }

    bool Empty() const { return !block_ || block_->items.empty(); }
    size_t Size() const { return block_ ? block_->items.size() : 0; }
    const Entry* begin() const { return block_ ? block_->items.data() : nullptr; }
    const Entry* end() const { return block_ ? block_->items.data() + block_->items.size() : nullptr; }

    // The entries, writable: copies them first when an invocation still holds this list.
    std::vector<Entry>& Mutable() {
        if (!block_) {
            block_ = new Block{1, {}};
        } else if (block_->refs > 1) {
            Block* copy = new Block{1, block_->items};
            Release();
            block_ = copy;
        }
        return block_->items;
    }

    void Clear() {
        Release();
        block_ = nullptr;
    }

private:
    struct Block {
        uint32_t refs;
        std::vector<Entry> items;
    };

    void Release() {
        if (block_ && --block_->refs == 0) delete block_;
    }

    Block* block_ = nullptr;
};

}  // namespace detail

// The registration of one callback that ends when this object ends (or on Reset). Harmless
// when the Delegate is gone first.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::DelegateAnchor> anchor, CallbackKey key)
        : anchor_(std::move(anchor)), key_(key) {}
    Subscription(Subscription&& other) noexcept
        : anchor_(std::move(other.anchor_)), key_(std::exchange(other.key_, CallbackKey())) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            anchor_ = std::move(other.anchor_);
            key_ = std::exchange(other.key_, CallbackKey());
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the callback now; afterwards the subscription is empty.
    void Reset() {
        if (auto anchor = anchor_.lock()) anchor->remove(anchor->owner, key_);
        anchor_.reset();
        key_ = CallbackKey();
    }

    // True while the Delegate it was made on exists and Reset has not run.
    bool Active() const { return static_cast<bool>(key_) && !anchor_.expired(); }
    const CallbackKey& Key() const { return key_; }

private:
    std::weak_ptr<detail::DelegateAnchor> anchor_;
    CallbackKey key_;
};

template <class... Args>
class Delegate {
    static_assert((!std::is_rvalue_reference_v<Args> && ...), "a callback argument is passed to every entry");

public:
    using CallbackType = Callback<Args...>;

    Delegate() = default;
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    Delegate(Delegate&& other) noexcept : list_(std::move(other.list_)), anchor_(std::move(other.anchor_)) {
        if (anchor_) anchor_->owner = this;
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            list_ = std::move(other.list_);
            anchor_ = std::move(other.anchor_);
            if (anchor_) anchor_->owner = this;
        }
        return *this;
    }
    ~Delegate() = default;

    // Appends the callback (also when an equal one is already in the list); returns its key.
    CallbackKey Add(CallbackType callback) {
        CallbackKey key = callback.Key();
        list_.Mutable().push_back(std::move(callback));
        return key;
    }

    // Takes out the last entry equal to key; false when there is none.
    bool Remove(const CallbackKey& key) {
        for (auto it = list_.end(); it != list_.begin();) {
            --it;
            if (it->Key() == key) {
                const auto index = static_cast<size_t>(it - list_.begin());
                auto& items = list_.Mutable();
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
                if (items.empty()) list_.Clear();
                return true;
            }
        }
        return false;
    }

    // Appends the callback; it is removed again when the returned subscription ends.
    [[nodiscard]] Subscription Subscribe(CallbackType callback) { return MakeSubscription(Add(std::move(callback))); }

    // A subscription that removes key when it ends (for an entry added another way).
    [[nodiscard]] Subscription MakeSubscription(const CallbackKey& key) {
        if (!anchor_) anchor_ = std::make_shared<detail::DelegateAnchor>(detail::DelegateAnchor{this, &RemoveThunk});
        return Subscription(anchor_, key);
    }

    // Calls every entry in order over the list as it stands now. Allocates nothing.
    void Invoke(Param<Args>... args) const {
        if (list_.Empty()) return;
        const detail::SharedList<CallbackType> snapshot = list_;
        for (const CallbackType& entry : snapshot) entry(args...);
    }
    void operator()(Param<Args>... args) const { Invoke(args...); }

    bool Empty() const { return list_.Empty(); }
    size_t Count() const { return list_.Size(); }
    bool Contains(const CallbackKey& key) const {
        for (const CallbackType& entry : list_)
            if (entry.Key() == key) return true;
        return false;
    }
    void Clear() { list_.Clear(); }

private:
    static bool RemoveThunk(void* owner, const CallbackKey& key) { return static_cast<Delegate*>(owner)->Remove(key); }

    detail::SharedList<CallbackType> list_;
    std::shared_ptr<detail::DelegateAnchor> anchor_;
};

}  // namespace Module
