#pragma once
// The process-wide event bus: events named by a text ID carrying 0 to 6 typed arguments.
//
// The first use of an ID (any call) creates its event object and fixes its kind (the exact
// argument types); every later use with other types throws EventTypeMismatch and changes
// nothing. Dispatch is synchronous, in registration order, over the list as it stood when the
// dispatch began; a failure in a callback ends the dispatch and reaches the caller.
//
// IDs of the catalogue are typed keys (TypedEventKey): the key names the argument types, so a
// raiser and a listener cannot disagree by accident, and it holds its event object, so a
// dispatch through it does no lookup. Text IDs built at run time ("EventKey_12", message codes)
// keep the run-time check. Main thread only.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "framework/core/Delegate.h"
#include "framework/events/GameEvent.h"

namespace Module {

// An ID was used with other argument types than the ones that created its event.
class EventTypeMismatch : public std::logic_error {
public:
    EventTypeMismatch(std::string_view id, const std::string& existing, const std::string& requested);
};

template <class... Ts>
class TypedEventKey;

class EventCenter {
public:
    // The ID's event object of kind Ts, created on first use. Throws EventTypeMismatch.
    template <class... Ts>
    static GameEvent<Ts...>& AddDispatcher(std::string_view id) {
        auto& pool = Pool();
        const auto it = pool.find(id);
        if (it == pool.end()) {
            auto created = std::make_unique<GameEvent<Ts...>>(std::string(id));
            GameEvent<Ts...>& event = *created;
            pool.emplace(event.ID(), std::move(created));
            return event;
        }
        if (it->second->Kind() != GameEvent<Ts...>::KindTag())
            throw EventTypeMismatch(id, it->second->KindName(), detail::TypeName(typeid(GameEvent<Ts...>).name()));
        return static_cast<GameEvent<Ts...>&>(*it->second);
    }

    // Removes the callback if registered under key, then appends it.
    template <class... Ts>
    static void Register(std::string_view key, std::type_identity_t<Callback<Ts...>> callback) {
        static_assert(sizeof...(Ts) <= 5, "register six-argument listeners on AddDispatcher's object");
        AddDispatcher<Ts...>(key).Register(std::move(callback));
    }
    // Removes the callback if registered; the event object stays.
    template <class... Ts>
    static void UnRegister(std::string_view key, const CallbackKey& callback) {
        static_assert(sizeof...(Ts) <= 5, "unregister six-argument listeners on AddDispatcher's object");
        AddDispatcher<Ts...>(key).Unregister(callback);
    }
    // Registers the callback until the returned subscription ends.
    template <class... Ts>
    [[nodiscard]] static Subscription Subscribe(std::string_view key, std::type_identity_t<Callback<Ts...>> callback) {
        return AddDispatcher<Ts...>(key).Subscribe(std::move(callback));
    }

    // Calls every callback under id at once. Allocates nothing once the event exists.
    template <class... Ts>
    static void Dispatch(std::string_view id, std::type_identity_t<Param<Ts>>... args) {
        Deliver(AddDispatcher<Ts...>(id), args...);
    }

    // Queues a dispatch until TriggerDispatch(id). Without arguments, repeated calls before the
    // trigger still lead to one call.
    template <class... Ts>
    static void WaitDispatch(std::string_view id, std::type_identity_t<Param<Ts>>... args) {
        Queue(AddDispatcher<Ts...>(id), args...);
    }

    // Delivers what WaitDispatch queued under id, if anything.
    static void TriggerDispatch(std::string_view id);

    // The same operations through a typed key.
    template <class... Ts>
    static GameEvent<Ts...>& AddDispatcher(const TypedEventKey<Ts...>& key) {
        return key.Event();
    }
    template <class... Ts>
    static void Register(const TypedEventKey<Ts...>& key, std::type_identity_t<Callback<Ts...>> callback) {
        key.Event().Register(std::move(callback));
    }
    template <class... Ts>
    static void UnRegister(const TypedEventKey<Ts...>& key, const CallbackKey& callback) {
        key.Event().Unregister(callback);
    }
    template <class... Ts>
    [[nodiscard]] static Subscription Subscribe(const TypedEventKey<Ts...>& key,
                                                std::type_identity_t<Callback<Ts...>> callback) {
        return key.Event().Subscribe(std::move(callback));
    }
    template <class... Ts>
    static void Dispatch(const TypedEventKey<Ts...>& key, std::type_identity_t<Param<Ts>>... args) {
        Deliver(key.Event(), args...);
    }
    template <class... Ts>
    static void WaitDispatch(const TypedEventKey<Ts...>& key, std::type_identity_t<Param<Ts>>... args) {
        Queue(key.Event(), args...);
    }
    template <class... Ts>
    static void TriggerDispatch(const TypedEventKey<Ts...>& key) {
        TriggerDispatch(key.ID());
    }

    // True when id has an event object (it was used).
    static bool HasEvent(std::string_view id);
    // True when id has deferred dispatches waiting for their trigger.
    static bool IsWaiting(std::string_view id);

    // Forgets every event object and pending dispatch (tests; the bus otherwise lives for the
    // whole process). Typed keys look their event up again; old subscriptions become inert.
    static void Reset();
    // Changes on every Reset; typed keys compare it with the one they resolved under.
    static uint32_t Generation() { return generation; }

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using EventPool = std::unordered_map<std::string, std::unique_ptr<GameEventBase>, TextHash, std::equal_to<>>;
    using WaitList = std::unordered_map<std::string, GameEventBase*, TextHash, std::equal_to<>>;

    static EventPool& Pool();       // m_EventPool
    static WaitList& EventCache();  // eventCache
    static void MarkWaiting(GameEventBase& event);

    template <class... Ts>
    static void Deliver(GameEvent<Ts...>& event, Param<Ts>... args) {
        if constexpr (sizeof...(Ts) == 0) {
            event.Invoke();
        } else {
            event.Invoke(args...);
        }
    }

    template <class... Ts>
    static void Queue(GameEvent<Ts...>& event, Param<Ts>... args) {
        MarkWaiting(event);
        if constexpr (sizeof...(Ts) > 0) event.SetArgs(args...);
    }

    static inline uint32_t generation = 1;
};

// A catalogue ID with its argument types. Holds its event object once resolved, so dispatching
// through it does no lookup. Declare keys as non-const namespace-scope or static inline objects.
template <class... Ts>
class TypedEventKey {
public:
    constexpr explicit TypedEventKey(std::string_view id) : id_(id) {}

    constexpr std::string_view ID() const { return id_; }

    // The event object (created on first use). Throws EventTypeMismatch when the ID was already
    // used as a text ID with other argument types.
    GameEvent<Ts...>& Event() const {
        if (generation_ != EventCenter::Generation()) {
            event_ = &EventCenter::AddDispatcher<Ts...>(id_);
            generation_ = EventCenter::Generation();
        }
        return *event_;
    }

private:
    std::string_view id_;
    mutable GameEvent<Ts...>* event_ = nullptr;
    mutable uint32_t generation_ = 0;
};

}  // namespace Module
