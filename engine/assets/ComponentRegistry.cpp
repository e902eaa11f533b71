/*
 * Keeps the table of component types that stored trees may name, and reads the JSON values whose
 * parsing is not a template. Register gets its entry from Slot and then fills in the factory and
 * fields, while Find and FindByType look entries up. During a build, FieldContext turns reference
 * paths into objects and logs errors with their place in the tree. The readers report a value of
 * the wrong shape by returning false and leave the member as it was.
 */
#include "engine/assets/ComponentRegistry.h"

#include <deque>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    // Growing a deque at its end moves no element, so the pointers in `byName`, in a FieldBuilder
    // and from Find outlive later registrations, though not Reset.
    std::deque<ComponentTypeInfo> types;  // stable addresses
    std::map<std::string, ComponentTypeInfo*, std::less<>> byName;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

ComponentTypeInfo& ComponentRegistry::Slot(const std::string& typeName, std::type_index type) {
    Registry& r = State();
    if (typeName.empty()) throw std::invalid_argument("a component type needs a name");
    auto it = r.byName.find(typeName);
    if (it != r.byName.end()) {
        // Only a clash of types throws; the same name and type get their existing entry back,
        // which Register then refills.
        if (it->second->type != type) throw std::invalid_argument("component type name registered twice: " + typeName);
        return *it->second;
    }
    ComponentTypeInfo& info = r.types.emplace_back();
    info.name = typeName;
    info.type = type;
    r.byName.emplace(typeName, &info);
    return info;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view typeName) {
    const Registry& r = State();
    auto it = r.byName.find(typeName);
    return it == r.byName.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::FindByType(std::type_index type) {
    // A linear scan in order of registration: a type registered under two names is found under the
    // first.
    for (const ComponentTypeInfo& info : State().types)
        if (info.type == type) return &info;
    return nullptr;
}

void ComponentRegistry::Reset() {
    Registry& r = State();
    // Cleared first, as it points into `types`.
    r.byName.clear();
    r.types.clear();
}

void FieldContext::Error(std::string_view message) const {
    Log::Error(std::string(address_) + ": " + (holder_ ? holder_->name() : std::string("?")) + "." + std::string(component_) +
               "." + std::string(field_) + ": " + std::string(message));
}

SceneObject* FieldContext::ResolveObject(std::string_view path) const {
    SceneObject* at = holder_;
    std::string_view rest = path;
    if (!rest.empty() && rest.front() == '/') {
        at = root_;
        rest.remove_prefix(1);
    }
    // From holder Panel/Icon, "../Title" steps up to Panel and then down to its child Title. Empty
    // parts are skipped, so "A//B" equals "A/B". A failed step sets `at` to null, which ends the
    // loop.
    while (at && !rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // The tree's root has no way up, even if it hangs under a parent in the scene.
            at = at == root_ ? nullptr : at->parent();
            continue;
        }
        SceneObject* next = nullptr;
        // Among children with the same name the first one wins.
        for (SceneObject* child : at->children())
            if (child->name() == part) {
                next = child;
                break;
            }
        at = next;
    }
    if (!at) Error("no object at '" + std::string(path) + "' in the tree");
    return at;
}

namespace detail {

bool ReadFloats(const Json& v, float* out, size_t count, size_t optionalTail) {
    // With count 4 and optionalTail 1, arrays of 3 or 4 pass. The tail is added on the left
    // because count minus a larger tail would wrap around.
    if (!v.is_array() || v.size() > count || v.size() + optionalTail < count) return false;
    // All items are checked before the first write, so a bad one leaves `out` untouched.
    for (const Json& item : v)
        if (!item.is_number()) return false;
    for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
    return true;
}

SceneObject* ResolveReference(const Json& v, const FieldContext& c, bool& ok) {
    // `ok` speaks only of the JSON's shape. A well-formed path that finds nothing gives null with
    // `ok` still true, and ResolveObject has logged it.
    ok = true;
    if (v.is_null()) return nullptr;
    const Json* path = v.is_object() ? &v["ref"] : nullptr;
    if (!path || !path->is_string()) {
        ok = false;
        return nullptr;
    }
    return c.ResolveObject(path->get<std::string>());
}

}  // namespace detail

bool FieldReader<Quaternion>::Read(const Json& v, const FieldContext&, Quaternion& out) {
    float q[4] = {0, 0, 0, 1};
    if (!detail::ReadFloats(v, q, 4, 1)) return false;
    // The length picks the meaning: [0, 90, 0] is Euler degrees, while [0, 0, 0, 2] is a
    // quaternion, scaled to [0, 0, 0, 1].
    out = v.size() == 3 ? Quaternion::Euler({q[0], q[1], q[2]}) : Quaternion(q[0], q[1], q[2], q[3]).normalized();
    return true;
}

bool FieldReader<Bounds>::Read(const Json& v, const FieldContext&, Bounds& out) {
    if (!v.is_object()) return false;
    Vector3 center, size;
    for (const auto& [key, value] : v.items()) {
        if (key == "center") {
            if (!detail::ReadFloats(value, &center.x, 3)) return false;
        } else if (key == "size") {
            if (!detail::ReadFloats(value, &size.x, 3)) return false;
        } else {
            // An unknown key fails the whole value, so a misspelt "centre" is not silently read as
            // zero.
            return false;
        }
    }
    out = Bounds(center, size);
    return true;
}

}  // namespace engine
