#pragma once
// The stored object tree of prefabs and scenes, and the builder that turns it into scene objects.
//
// A node (every key optional):
//   {"name": "Panel", "active": true, "layer": 5, "tag": "Untagged",
//    "transform": {"position": [x, y, z], "rotation": [ex, ey, ez] or [x, y, z, w], "scale": [x, y, z]},
//    "components": [{"type": "RegisteredName", "fields": {"field": value, ...}}, ...],
//    "children": [node, ...]}
// Poses are local to the parent. Component types come from ComponentRegistry; references
// ({"ref": "relative/path"}) are resolved after the whole tree exists and before any creation
// hook (Awake, OnEnable) runs.
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class ObjectTree {
public:
    // Checks the form of a node and its subtree; false with `error` naming the first fault.
    static bool Validate(const Json& node, std::string& error);
    // Builds a validated tree under `parent` (null: a root of the world's active scene). Unknown
    // component types, unknown fields and values of the wrong kind are logged (with `address`)
    // and skipped. The hooks run when the outermost ConstructionScope ends (here, unless the
    // caller holds one).
    static SceneObject* Build(World& world, const Json& node, Transform* parent, std::string_view address);
};

}  // namespace engine
