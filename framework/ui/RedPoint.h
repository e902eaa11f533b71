#pragma once
// RedPoint: the notification dot. Shown while any of its sources is on, or while its predicate
// holds; it refreshes on SetTarget and on its sources' change events only.
//
// - SetTarget before the dot's object is created is kept (the last one wins) and applied when
//   the object is first enabled.
// - SetTarget(std::nullopt) keeps the current binding; an empty list unbinds the dot.
// - A hidden dot still listens and shows itself again on the next change that finds a source on.
// - Destruction removes the dot's handler from every source still there; removal never touches a
//   source that is gone (sources that the registries own are held without ownership).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/core/Delegate.h"
#include "framework/ui/IRedPoint.h"

namespace Module {

class RedPoint : public engine::Behaviour {
public:
    using Targets = std::vector<std::shared_ptr<IRedPoint>>;

    // The dot's object has been created.
    bool isInit = false;
    // The dot reacts and may show (false after destruction).
    bool isActive = true;
    Targets target;
    std::function<bool()> predicate;

    void SetTarget(std::optional<Targets> tar);
    // Takes effect at the next refresh.
    void SetPredicate(std::function<bool()> value) { predicate = std::move(value); }
    // Shows the dot's object exactly when GetTargetsRedPointOn().
    void Refresh();
    // False when inactive; true when the predicate holds; else whether any source is on (asked
    // in order, stopping at the first that is).
    bool GetTargetsRedPointOn() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSourceChanged();
    void Unbind();

    std::optional<Targets> temTar;
    // One handler per bound source; a source already gone (a redrawn task) is skipped at removal.
    std::vector<Subscription> m_sources;
    bool isCache = false;
};

}  // namespace Module
