#pragma once
// OcclusionPortalLabel: names the occlusion portal on its object by a key. Every enabled label is in the static registry, in the order it was
// enabled; a label leaves it when disabled or destroyed.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/OcclusionPortal.h"

namespace Game {

class OcclusionPortalLabel final : public engine::Behaviour {
public:
    // Registers the stored-tree type "OcclusionPortalLabel" (fields "key", "portal").
    static void Register();
    // The enabled labels. Entries never dangle: a label leaves before it is destroyed.
    static const std::vector<OcclusionPortalLabel*>& labels() { return List(); }
    // Empties the registry (tests).
    static void Reset() { List().clear(); }

    std::string key;
    // The portal on this object; found at creation when not set.
    engine::Ref<engine::OcclusionPortal> portal;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<OcclusionPortalLabel*>& List();
};

}  // namespace Game
