/*
 * Keeps a shared list of enabled portal labels, which the enable and disable callbacks maintain.
 */
#include "game/level/OcclusionPortalLabel.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

namespace Game {

void OcclusionPortalLabel::Register() {
    engine::ComponentRegistry::Register<OcclusionPortalLabel>("OcclusionPortalLabel")
        .Field("key", &OcclusionPortalLabel::key)
        .Field("portal", &OcclusionPortalLabel::portal);
}

std::vector<OcclusionPortalLabel*>& OcclusionPortalLabel::List() {
    // Created on first use, so registration does not depend on the order of static initialisation.
    static std::vector<OcclusionPortalLabel*> list;
    return list;
}

void OcclusionPortalLabel::Awake() {
    // A portal set in the stored data takes precedence.
    if (!portal) portal = engine::Ref<engine::OcclusionPortal>(GetComponent<engine::OcclusionPortal>());
}

void OcclusionPortalLabel::OnEnable() { List().push_back(this); }

void OcclusionPortalLabel::OnDisable() {
    auto& list = List();
    const auto found = std::find(list.begin(), list.end(), this);
    // The label may already be gone, since Reset can empty the list while labels are enabled.
    if (found != list.end()) list.erase(found);
}

}  // namespace Game
