#pragma once
// A polled list of condition -> callback entries, updated once per frame by the system tick
// (after the queued calls, before the game clock). An entry fires its callback in every frame in
// which its condition holds (no condition: always) and, when it removes itself on firing, leaves
// the list at once; the pass goes on with the entry that followed it.
//
// Entries registered during a pass by an entry that was listed when the pass began are examined
// in the same pass; entries registered by those late entries wait for the next frame, so a
// callback that keeps registering a successor cannot hold the frame. Entries are found by the
// identity of their id (an object id or a token, ObjectKey), never by value.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/ObjectKey.h"

namespace Module {

class PredicateCallback : public std::enable_shared_from_this<PredicateCallback> {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    PredicateCallback() = default;
    PredicateCallback(const PredicateCallback&) = delete;
    PredicateCallback& operator=(const PredicateCallback&) = delete;
    virtual ~PredicateCallback() = default;

    // The entry registered under `id`, as a T (null when it is another kind; the given condition
    // and callback are then ignored); without one, a new T made, given the four values by
    // OnCreat, registered and returned.
    template <class T>
        requires std::derived_from<T, PredicateCallback> && std::default_initializable<T>
    static std::shared_ptr<T> GetCallback(ObjectKey id, Condition condition, Action callback, bool autoRemove) {
        if (const std::shared_ptr<PredicateCallback>* present = Find(id))
            return std::dynamic_pointer_cast<T>(*present);
        auto entry = std::make_shared<T>();
        entry->OnCreat(id, std::move(condition), std::move(callback), autoRemove);
        return entry;
    }

    // Stores the four values and lists the entry (made by GetCallback or held by a shared_ptr).
    virtual void OnCreat(ObjectKey id, Condition condition, Action callback, bool autoRemove);
    // Once per poll before the condition; nothing here.
    virtual void OnUpdate() {}
    // The condition's answer; true without a condition.
    virtual bool PredicateJudge();
    // Calls the callback, when there is one.
    virtual void CallBack();

    ObjectKey id() const { return _id; }
    bool autoRemove() const { return _autoRemove; }

    // The poll, once per frame (the system tick's slot). A failure in one entry is logged and
    // the pass goes on. A poll started from inside the poll does nothing.
    static void Update();
    // The number of listed entries.
    static size_t Count();
    // Drops every entry (tests).
    static void Reset();

private:
    struct Registry;

    static const std::shared_ptr<PredicateCallback>* Find(ObjectKey id);

    ObjectKey _id;
    Condition _predicateJudge;
    Action _callback;
    bool _autoRemove = false;
    // The poll in which the entry was listed (0: outside a poll), and whether it was listed by a
    // late entry of that poll (then it waits for the next one).
    uint64_t m_listedInPass = 0;
    bool m_waits = false;
};

}  // namespace Module
