/*
 * Checks stored object trees and builds them into scene objects in two passes. The first pass
 * creates objects and components depth first and queues each component's fields; the second runs
 * the field setters once the whole tree exists. Building reads the JSON without checking its form
 * again, so a tree has to pass Validate first. A ConstructionScope spans both passes.
 */
#include "engine/assets/ObjectTree.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Both bounds are inclusive: (3, 4) accepts three or four numbers.
bool IsFloatArray(const Json& v, size_t minSize, size_t maxSize) {
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
    for (const Json& item : v)
        if (!item.is_number()) return false;
    return true;
}

// The result is false in every case, so a caller can record the fault and leave with a single
// return statement.
bool Fail(std::string& error, const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
}

// Supplies path parts for error messages before the node itself is checked, so it must cope with
// any JSON value: a node that is no object, or has no text name, shows as "?".
std::string NodeName(const Json& node) {
    if (node.is_object())
        if (auto it = node.find("name"); it != node.end() && it->is_string()) return it->get<std::string>();
    return "?";
}

// Walks the keys that are present, so a missing key passes and an unknown one is refused. Each
// child extends `where`, so a fault in an unnamed child of "Panel" is reported at "Panel/?". The
// recursion stops at the first fault and goes as deep as the nodes are nested.
bool ValidateNode(const Json& node, const std::string& where, std::string& error) {
    if (!node.is_object()) return Fail(error, where, "a node is a JSON object");
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "name" || key == "tag") {
            if (!v.is_string()) return Fail(error, where, "\"" + key + "\" is a text");
        } else if (key == "active") {
            if (!v.is_boolean()) return Fail(error, where, "\"active\" is true or false");
        } else if (key == "layer") {
            // The kind is tested before the range, so 5.0 is refused although its value is whole.
            // The range is compared as 64-bit, which keeps a large number from wrapping into a
            // valid layer when Node reads it as int32_t.
            if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() >= LayerMask::kLayers)
                return Fail(error, where, "\"layer\" is a whole number from 0 to 31");
        } else if (key == "transform") {
            if (!v.is_object()) return Fail(error, where, "\"transform\" is an object");
            for (auto t = v.begin(); t != v.end(); ++t) {
                // An unknown transform key counts as false and gets the same message as a
                // malformed value.
                const bool ok = (t.key() == "position" || t.key() == "scale") ? IsFloatArray(t.value(), 3, 3)
                                : t.key() == "rotation"                       ? IsFloatArray(t.value(), 3, 4)
                                                                              : false;
                if (!ok) return Fail(error, where, "transform \"" + t.key() + "\": position/scale [x, y, z], rotation [x, y, z(, w)]");
            }
        } else if (key == "components") {
            if (!v.is_array()) return Fail(error, where, "\"components\" is an array");
            for (const Json& c : v) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    return Fail(error, where, "a component is {\"type\": name, \"fields\": {...}}");
                // "fields" may be absent, but when present it must be an object, because
                // ApplyFields iterates its keys as field names.
                for (auto f = c.begin(); f != c.end(); ++f)
                    if (f.key() != "type" && !(f.key() == "fields" && f.value().is_object()))
                        return Fail(error, where, "component key \"" + f.key() + "\" (only \"type\" and an object \"fields\")");
            }
        } else if (key == "children") {
            if (!v.is_array()) return Fail(error, where, "\"children\" is an array");
            for (const Json& child : v) {
                if (!ValidateNode(child, where + "/" + NodeName(child), error)) return false;
            }
        } else {
            return Fail(error, where, "unknown key \"" + key + "\"");
        }
    }
    return true;
}

// On a validated tree the fallback is not reached: position and scale have exactly three numbers,
// and a rotation comes here only when its size is 3.
Vector3 ReadVector(const Json& v, Vector3 fallback) {
    if (!v.is_array() || v.size() != 3) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// A component whose fields still wait to be applied. `fields` points into the JSON given to Build,
// so that JSON must stay alive and unchanged until ApplyFields is done.
struct PendingFields {
    Component* component;
    const ComponentTypeInfo* type;
    const Json* fields;
};

struct Builder {
    World& world;
    std::string_view address;
    std::vector<PendingFields> pending;

    // Creates the object before its children, since they need its transform as their parent, and
    // returns it so that Build gets the root.
    SceneObject* Node(const Json& node, Transform* parent) {
        SceneObject* o = world.CreateObject(node.value("name", std::string("GameObject")), parent);
        if (node.contains("tag")) o->SetTag(node["tag"].get<std::string>());
        if (node.contains("layer")) o->SetLayer(node["layer"].get<int32_t>());
        if (node.contains("transform")) {
            const Json& t = node["transform"];
            Transform* tr = o->transform();
            if (t.contains("position")) tr->SetLocalPosition(ReadVector(t["position"], Vector3::zero()));
            if (t.contains("scale")) tr->SetLocalScale(ReadVector(t["scale"], Vector3::one()));
            if (t.contains("rotation")) {
                const Json& r = t["rotation"];
                // Three numbers are Euler angles, four are a quaternion in x, y, z, w order.
                // Validation admits no other size, so the else branch can index up to r[3].
                if (r.size() == 3) tr->SetLocalEulerAngles(ReadVector(r, Vector3::zero()));
                else tr->SetLocalRotation(Quaternion(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()));
            }
        }
        if (node.contains("components"))
            for (const Json& c : node["components"]) {
                const std::string typeName = c["type"].get<std::string>();
                const ComponentTypeInfo* type = ComponentRegistry::Find(typeName);
                // Only this component is dropped, and its fields are never queued; the node's
                // other components and its children are still built.
                if (!type) {
                    Log::Error(std::string(address) + ": " + o->name() + ": unknown component type '" + typeName + "'");
                    continue;
                }
                Component* added = type->add(*o);
                // Fields wait because one may refer to an object later in the tree. `c` is a
                // reference into the node, so the stored address outlives this loop.
                if (c.contains("fields")) pending.push_back({added, type, &c["fields"]});
            }
        if (node.contains("children"))
            for (const Json& child : node["children"]) Node(child, o->transform());
        if (node.contains("active")) o->SetActive(node["active"].get<bool>());
        return o;
    }

    // Runs the setters in the order the components were added, a parent's before its children's. A
    // bad field is logged and skipped without stopping the rest.
    void ApplyFields(SceneObject* root) {
        for (const PendingFields& p : pending) {
            for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
                const FieldContext context(root, p.component->gameObject(), address, p.type->name, it.key());
                const ComponentTypeInfo::Setter* setter = p.type->FindField(it.key());
                if (!setter) {
                    context.Error("unknown field");
                    continue;
                }
                bool ok = false;
                // `ok` starts as false, so only a setter that returns true avoids the error below.
                Guarded("Field", [&] { ok = (*setter)(*p.component, it.value(), context); });
                if (!ok) context.Error("value of the wrong kind: " + it.value().dump());
            }
        }
    }
};

}  // namespace

bool ObjectTree::Validate(const Json& node, std::string& error) {
    return ValidateNode(node, NodeName(node), error);
}

SceneObject* ObjectTree::Build(World& world, const Json& node, Transform* parent, std::string_view address) {
    // Must be declared before the building starts and live until the return: if it ended before
    // ApplyFields, the creation hooks could run on components whose fields are not set yet.
    ConstructionScope scope(world);
    Builder builder{world, address, {}};
    SceneObject* root = builder.Node(node, parent);
    builder.ApplyFields(root);
    return root;
}

}  // namespace engine
