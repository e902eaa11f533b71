#pragma once
// ToggleTree: a tab in a tree of tabs (store, merchant, task and achievement panels). Each tab is
// On, Off, or Unactive (its branch is closed). Switching a tab on restores its children to the
// states they had when the branch last closed and switches its selected siblings off; switching
// it off or making it inactive remembers each child's state and makes the children inactive.
// Children are handled before siblings, and a tab's own hook and listener run after everything
// below and beside it. A tab with a parent is switched on by a release of the pointer on it
// (when interactable); a root tab ignores taps.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "framework/assets/ObjectPool.h"

namespace Module {

enum class ToggleTreeStation : int32_t { Off = 0, On = 1, Unactive = 2 };

class ToggleTree : public PoolObject<engine::Selectable> {
public:
    using Listener = std::function<void(ToggleTreeStation from, ToggleTreeStation to)>;

    // The parent assigned in the editor; the tab joins its children at creation.
    engine::Ref<ToggleTree> _parent;
    // The state set in the editor; it stands until the first change.
    ToggleTreeStation _station = ToggleTreeStation::Off;

    // Parent links above the tab (0 without parent).
    int32_t layer() const;
    // The topmost tab above this one (itself without parent).
    ToggleTree* root();
    // Position among the parent's children; 0 without parent or when the parent does not list it.
    int32_t index() const;
    ToggleTree* parent() const { return m_parent.Get(); }
    // Leaves the current parent's children, then joins the new parent's (unless listed there).
    // Null leaves the current parent and clears the link.
    void SetParent(ToggleTree* value);
    const std::vector<engine::Ref<ToggleTree>>& children() const { return _children; }
    ToggleTreeStation station() const { return _station; }
    ToggleTreeStation lastActiveStation() const { return _lastActiveStation; }
    // SetStation(false, value).
    void SetStation(ToggleTreeStation value) { SetStation(false, value); }

    // The child at index (a valid position) switched on.
    void NotifyToggleOn(int32_t index, bool forceRefersh);
    void NotifyToggleOn(ToggleTree* toggle, bool forceRefersh);

    // Sets the one state listener (from, to), replacing an earlier one.
    virtual void AddListener(Listener callback) { onToggleChanged = std::move(callback); }
    // The same with one or two arguments bound after (from, to).
    template <class F, class A>
    void AddListener(F callback, A arg) {
        AddListener(Listener([callback = std::move(callback), arg = std::move(arg)](ToggleTreeStation from, ToggleTreeStation to) {
            callback(from, to, arg);
        }));
    }
    template <class F, class A, class B>
    void AddListener(F callback, A arg, B arg2) {
        AddListener(Listener([callback = std::move(callback), arg = std::move(arg), arg2 = std::move(arg2)](ToggleTreeStation from,
                                                                                                             ToggleTreeStation to) {
            callback(from, to, arg, arg2);
        }));
    }

    // Frees the pool entry, then drops the state listener. A tab that no pool handed out is
    // logged and deactivated.
    void ReturnToPool() override;
    void OnGetObjectFromPool() override {}

    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    // Hooks for derived tabs; nothing in the base.
    virtual void OnAwake() {}
    virtual void OnToggleChanged(ToggleTreeStation from, ToggleTreeStation to) { (void)from, (void)to; }

    void Awake() override;

private:
    void SetStation(bool forceRefresh, ToggleTreeStation value);

    std::vector<engine::Ref<ToggleTree>> _children;
    engine::Ref<ToggleTree> m_parent;
    ToggleTreeStation _lastActiveStation = ToggleTreeStation::Off;
    Listener onToggleChanged;
};

}  // namespace Module
