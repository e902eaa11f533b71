/*
 * Builds a tree of tabs and passes state changes through it. Awake and SetParent keep two links in
 * step, the tab's own parent link and its place in the parent's child list, on which the walks up
 * and down rely. Taps and NotifyToggleOn both end in the private SetStation, which calls itself on
 * children and siblings but does not switch the parent.
 */
#include "framework/ui/ToggleTree.h"

#include <algorithm>

#include "framework/core/GameDebug.h"
#include "framework/ui/WidgetPool.h"

namespace Module {

void ToggleTree::Awake() {
    engine::Selectable::Awake();
    // The link is made before OnAwake, so the hook can already use parent() and index().
    if (ToggleTree* p = _parent.Get()) SetParent(p);
    OnAwake();
}

int32_t ToggleTree::layer() const {
    int32_t n = 0;
    for (const ToggleTree* t = parent(); t; t = t->parent()) ++n;
    return n;
}

ToggleTree* ToggleTree::root() {
    ToggleTree* t = this;
    while (ToggleTree* p = t->parent()) t = p;
    return t;
}

int32_t ToggleTree::index() const {
    const ToggleTree* p = parent();
    if (!p) return 0;
    const auto it = std::find_if(p->_children.begin(), p->_children.end(), [this](const engine::Ref<ToggleTree>& c) { return c.Get() == this; });
    return it == p->_children.end() ? 0 : static_cast<int32_t>(it - p->_children.begin());
}

void ToggleTree::SetParent(ToggleTree* value) {
    const engine::Ref<ToggleTree> self(this);
    // Erasing first means that setting the same parent again moves the tab to the end: [A, B, C]
    // becomes [B, C, A] and A's index() goes from 0 to 2.
    if (ToggleTree* old = m_parent.Get()) std::erase(old->_children, self);
    m_parent = value;
    if (value && std::find(value->_children.begin(), value->_children.end(), self) == value->_children.end())
        value->_children.push_back(self);
}

void ToggleTree::NotifyToggleOn(int32_t index, bool forceRefersh) {
    if (index < 0 || index >= static_cast<int32_t>(_children.size())) {
        GameDebug::LogError("ToggleTree.NotifyToggleOn: no child at that index");
        return;
    }
    NotifyToggleOn(_children[static_cast<size_t>(index)].Get(), forceRefersh);
}

void ToggleTree::NotifyToggleOn(ToggleTree* toggle, bool forceRefersh) {
    if (toggle) toggle->SetStation(forceRefersh, ToggleTreeStation::On);
}

void ToggleTree::SetStation(bool forceRefresh, ToggleTreeStation value) {
    const ToggleTreeStation from = _station;
    if (value == from && !forceRefresh) return;
    // Stored before the recursion, so a call that comes back to this tab sees the new state and
    // stops at the check above unless forced.
    _station = value;
    // Children and siblings may change the lists from their hooks: walk copies.
    const std::vector<engine::Ref<ToggleTree>> children = _children;
    if (value == ToggleTreeStation::On) {
        for (const auto& ref : children)
            if (ToggleTree* child = ref.Get()) child->SetStation(forceRefresh, child->_lastActiveStation);
        if (ToggleTree* p = parent()) {
            const std::vector<engine::Ref<ToggleTree>> siblings = p->_children;
            for (const auto& ref : siblings) {
                ToggleTree* sibling = ref.Get();
                if (sibling && sibling != this && sibling->_station == ToggleTreeStation::On)
                    sibling->SetStation(forceRefresh, ToggleTreeStation::Off);
            }
        }
    } else {
        for (const auto& ref : children) {
            if (ToggleTree* child = ref.Get()) {
                // Must be read before the next line overwrites it. Closing over children that are
                // On and Off stores On and Off, which the next On hands back.
                child->_lastActiveStation = child->_station;
                child->SetStation(forceRefresh, ToggleTreeStation::Unactive);
            }
        }
    }
    OnToggleChanged(from, value);
    if (onToggleChanged) {
        // The copy stays alive if the listener replaces or clears onToggleChanged while it runs.
        // It is handed _station, which the hook may have changed since.
        const Listener listener = onToggleChanged;
        listener(from, _station);
    }
}

void ToggleTree::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Selectable::OnPointerUp(eventData);
    if (IsInteractable() && parent()) SetStation(false, ToggleTreeStation::On);
}

void ToggleTree::ReturnToPool() {
    ReturnWidgetToPool(*this, "ToggleTree");
    onToggleChanged = nullptr;
}

}  // namespace Module
