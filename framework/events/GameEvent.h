#pragma once
// The event objects of the event bus: one per ID, its kind fixed by its exact argument types.
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/Delegate.h"

namespace Module {

namespace detail {
// Readable name of a type, for error messages.
std::string TypeName(const char* mangled);
}  // namespace detail

// Base of every event object; the bus stores them by ID and never destroys or replaces them.
class GameEventBase {
public:
    GameEventBase(const GameEventBase&) = delete;
    GameEventBase& operator=(const GameEventBase&) = delete;
    virtual ~GameEventBase() = default;

    const std::string& ID() const { return id_; }

    // Delivers what is pending: every deferred dispatch in order, then forgets them.
    virtual void Invoke() = 0;

    // Identity of the event's kind (its argument types); equal for equal kinds.
    virtual const void* Kind() const = 0;
    // Readable kind, for messages.
    virtual std::string KindName() const = 0;

protected:
    explicit GameEventBase(std::string id) : id_(std::move(id)) {}

private:
    std::string id_;
};

// An event with the argument types Ts (0 to 6). Arguments are values: objects travel as pointers.
template <class... Ts>
class GameEvent final : public GameEventBase {
    static_assert(sizeof...(Ts) <= 6, "an event carries at most six arguments");
    static_assert((std::is_same_v<Ts, std::decay_t<Ts>> && ...), "event arguments are plain value types");

public:
    using CallbackType = Callback<Ts...>;

    explicit GameEvent(std::string id) : GameEventBase(std::move(id)) {}

    static const void* KindTag() { return &kindTag; }
    const void* Kind() const override { return KindTag(); }
    std::string KindName() const override { return detail::TypeName(typeid(GameEvent).name()); }

    // Removes an equal callback if present, then appends it: registering again moves it to the end.
    void Register(CallbackType callback) {
        m_Action.Remove(callback.Key());
        m_Action.Add(std::move(callback));
    }
    // Removes the callback if present.
    void Unregister(const CallbackKey& key) { m_Action.Remove(key); }
    // Registers the callback until the returned subscription ends.
    [[nodiscard]] Subscription Subscribe(CallbackType callback) {
        const CallbackKey key = callback.Key();
        Register(std::move(callback));
        return m_Action.MakeSubscription(key);
    }

    // Immediate delivery: calls every callback over the list as it stands now. Allocates nothing.
    // (A template, so that it never clashes with the deferred Invoke() of the no-argument kind.)
    template <class... A>
        requires(sizeof...(Ts) > 0 && sizeof...(A) == sizeof...(Ts))
    void Invoke(A&&... args) {
        m_Action.Invoke(std::forward<A>(args)...);
    }

    // Deferred delivery. Without arguments: one call. With arguments: one call per pending
    // dispatch, counted again before each step (a dispatch queued meanwhile is delivered in this
    // run); with nobody listening the pending dispatches are dropped. Then the lists are cleared.
    void Invoke() override {
        if constexpr (sizeof...(Ts) == 0) {
            m_Action.Invoke();
        } else {
            // The lists are cleared also when a callback fails: what was delivered is not repeated.
            struct ClearOnExit {
                GameEvent& event;
                ~ClearOnExit() { std::apply([](auto&... list) { (list.clear(), ...); }, event.m_Args); }
            } clear{*this};
            for (size_t i = 0; i < PendingCount(); ++i) {
                if (m_Action.Empty()) continue;
                // A copy: a callback may queue (and so move) or clear the pending lists.
                std::tuple<Ts...> values = Pending(i, std::index_sequence_for<Ts...>{});
                std::apply([this](const auto&... v) { m_Action.Invoke(v...); }, values);
            }
        }
    }

    // Appends one pending dispatch.
    GameEvent& SetArgs(Param<Ts>... args)
        requires(sizeof...(Ts) > 0)
    {
        std::apply([&](auto&... list) { (list.push_back(args), ...); }, m_Args);
        return *this;
    }

    size_t PendingCount() const {
        if constexpr (sizeof...(Ts) == 0) {
            return 0;
        } else {
            return std::get<0>(m_Args).size();
        }
    }
    size_t ListenerCount() const { return m_Action.Count(); }
    bool HasListener(const CallbackKey& key) const { return m_Action.Contains(key); }

private:
    template <size_t... I>
    std::tuple<Ts...> Pending(size_t i, std::index_sequence<I...>) const {
        return std::tuple<Ts...>(std::get<I>(m_Args)[i]...);
    }

    static constexpr char kindTag = 0;

    Delegate<Ts...> m_Action;
    std::tuple<std::vector<Ts>...> m_Args;  // arg1 .. argN: entry i of each forms pending dispatch i
};

}  // namespace Module
