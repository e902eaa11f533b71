/*
 * Keeps the dot's object in step with its sources: binding subscribes to each of them, and a
 * change event makes the dot ask all its sources again rather than trust the event.
 */
#include "framework/ui/RedPoint.h"

#include "framework/core/ExtendUtil.h"

namespace Module {

void RedPoint::Awake() { isInit = true; }

void RedPoint::OnEnable() {
    if (!isCache) return;
    std::optional<Targets> pending = std::move(temTar);
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    temTar.reset();
    isCache = false;
    SetTarget(std::move(pending));
}

void RedPoint::SetTarget(std::optional<Targets> tar) {
    if (!isInit) {
        isCache = true;
        temTar = std::move(tar);
        return;
    }
    if (!tar) return;
    // Old handlers go before the new list is bound; a source in both lists would otherwise call
    // back twice.
    Unbind();
    target = std::move(*tar);
    for (const auto& source : target)
        if (source) m_sources.push_back(source->onSwitchRedPointStation().Subscribe([this] { OnSourceChanged(); }));
    Refresh();
}

void RedPoint::Unbind() { m_sources.clear(); }

void RedPoint::Refresh() { ExtendUtil::OnActive(gameObject(), GetTargetsRedPointOn()); }

bool RedPoint::GetTargetsRedPointOn() const {
    if (!isActive) return false;
    if (predicate && predicate()) return true;
    for (const auto& source : target)
        if (source && source->redPointIsOn()) return true;
    return false;
}

void RedPoint::OnSourceChanged() {
    if (isActive) Refresh();
}

void RedPoint::OnDestroy() {
    Unbind();
    target.clear();
    isActive = false;
}

}  // namespace Module
