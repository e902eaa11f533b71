#pragma once
// The component types that stored object trees (prefabs, scenes) may name, each with its type name,
// its factory and its fields. Registration is explicit, at start-up (nothing registers itself):
//
//   engine::ComponentRegistry::Register<UIBtnBase>("UIBtnBase")
//       .Field("audio", &UIBtnBase::audio)          // text
//       .Field("scale", &UIBtnBase::pressScale)     // number, Vector2/3/4, Quaternion, enum, bool
//       .Field("icon", &UIBtnBase::icon)            // Ref<SceneObject> / Ref<Transform> / Ref<C>
//       .Setter("config", [](UIBtnBase& b, const engine::Json& v, const engine::FieldContext& c) {
//           ...; return true; });                    // anything else, read by hand
//
// Field kinds and their JSON: bool; integers (whole numbers in range); float/double; enumerations
// (their number); std::string; Vector2/3/4 as [x, y(, z(, w))]; Quaternion as Euler degrees
// [x, y, z] or [x, y, z, w]; references as {"ref": "relative/path"} (or null for none), resolved
// against the tree being built (FieldContext::ResolveObject) before any creation hook runs;
// std::vector of any of these as an array; engine::Json as it stands.
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// What a field reader knows while a tree is being built.
class FieldContext {
public:
    FieldContext(SceneObject* root, SceneObject* holder, std::string_view address, std::string_view component,
                 std::string_view field)
        : root_(root), holder_(holder), address_(address), component_(component), field_(field) {}

    // The object whose component is being filled, and the root of the tree being built.
    SceneObject* holder() const { return holder_; }
    SceneObject* root() const { return root_; }
    // The object at a path relative to the holder: "" or "." the holder, "A/B" below it, ".." its
    // parent, a leading "/" from the tree's root ("/" alone is the root). Null, with an error
    // logged, when no such object exists or the path leaves the tree.
    SceneObject* ResolveObject(std::string_view path) const;
    // Logs "<address>: <object>.<component>.<field>: <message>".
    void Error(std::string_view message) const;

private:
    SceneObject* root_;
    SceneObject* holder_;
    std::string_view address_;
    std::string_view component_;
    std::string_view field_;
};

// Reads one field value; false (the member unchanged) when the JSON is not of the member's kind.
template <class M, class = void>
struct FieldReader {
    static_assert(sizeof(M) == 0, "no FieldReader for this member type: use Setter");
};

namespace detail {
bool ReadFloats(const Json& v, float* out, size_t count, size_t optionalTail = 0);
SceneObject* ResolveReference(const Json& v, const FieldContext& c, bool& ok);
}  // namespace detail

template <>
struct FieldReader<bool> {
    static bool Read(const Json& v, const FieldContext&, bool& out) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
        return true;
    }
};

template <class M>
struct FieldReader<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static bool Read(const Json& v, const FieldContext&, M& out) {
        if (!v.is_number_integer()) return false;
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<M>::max())) return false;
            out = static_cast<M>(u);
            return true;
        }
        const auto i = v.get<int64_t>();
        if constexpr (std::is_signed_v<M>) {
            if (i < static_cast<int64_t>(std::numeric_limits<M>::min()) || i > static_cast<int64_t>(std::numeric_limits<M>::max())) return false;
        } else {
            if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<M>::max())) return false;
        }
        out = static_cast<M>(i);
        return true;
    }
};

template <class M>
struct FieldReader<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static bool Read(const Json& v, const FieldContext&, M& out) {
        if (!v.is_number()) return false;
        out = v.get<M>();
        return true;
    }
};

template <class M>
struct FieldReader<M, std::enable_if_t<std::is_enum_v<M>>> {
    static bool Read(const Json& v, const FieldContext& c, M& out) {
        std::underlying_type_t<M> raw{};
        if (!FieldReader<std::underlying_type_t<M>>::Read(v, c, raw)) return false;
        out = static_cast<M>(raw);
        return true;
    }
};

template <>
struct FieldReader<std::string> {
    static bool Read(const Json& v, const FieldContext&, std::string& out) {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
        return true;
    }
};

template <>
struct FieldReader<Json> {
    static bool Read(const Json& v, const FieldContext&, Json& out) {
        out = v;
        return true;
    }
};

template <>
struct FieldReader<Vector2> {
    static bool Read(const Json& v, const FieldContext&, Vector2& out) { return detail::ReadFloats(v, &out.x, 2); }
};
template <>
struct FieldReader<Vector3> {
    static bool Read(const Json& v, const FieldContext&, Vector3& out) { return detail::ReadFloats(v, &out.x, 3); }
};
template <>
struct FieldReader<Vector4> {
    static bool Read(const Json& v, const FieldContext&, Vector4& out) { return detail::ReadFloats(v, &out.x, 4); }
};
template <>
struct FieldReader<Quaternion> {
    static bool Read(const Json& v, const FieldContext&, Quaternion& out);
};

// A box: {"center": [x, y, z], "size": [x, y, z]}, either key optional (zero).
template <>
struct FieldReader<Bounds> {
    static bool Read(const Json& v, const FieldContext& c, Bounds& out);
};

template <class T>
struct FieldReader<Ref<T>> {
    static bool Read(const Json& v, const FieldContext& c, Ref<T>& out) {
        bool ok = true;
        SceneObject* o = detail::ResolveReference(v, c, ok);
        if (!ok) return false;
        if (!o) {
            out.Reset();
            return true;
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = Ref<T>(o);
        } else if constexpr (std::is_same_v<T, Transform>) {
            out = Ref<T>(o->transform());
        } else {
            T* component = o->GetComponent<T>();
            if (!component) {
                c.Error("the referenced object '" + o->name() + "' has no component of the field's type");
                out.Reset();
                return true;
            }
            out = Ref<T>(component);
        }
        return true;
    }
};

template <class E>
struct FieldReader<std::vector<E>> {
    static bool Read(const Json& v, const FieldContext& c, std::vector<E>& out) {
        if (!v.is_array()) return false;
        std::vector<E> items;
        items.reserve(v.size());
        for (const Json& item : v) {
            E e{};
            if (!FieldReader<E>::Read(item, c, e)) return false;
            items.push_back(std::move(e));
        }
        out = std::move(items);
        return true;
    }
};

// The stored fields of one registered type whose instances derive from Base: each a name and
// the setter that reads its value into an instance. Component, task and state-behaviour
// registrations share it.
template <class Base>
struct FieldList {
    using Setter = std::function<bool(Base&, const Json&, const FieldContext&)>;
    std::vector<std::pair<std::string, Setter>> fields;

    // The setter of that field, or null.
    const Setter* FindField(std::string_view field) const {
        for (const auto& [name, setter] : fields)
            if (name == field) return &setter;
        return nullptr;
    }
};

// The builder that a registry's Register returns; adds fields of T to one registered type.
template <class Base, class T>
class FieldBuilder {
public:
    explicit FieldBuilder(FieldList<Base>& list) : list_(&list) {}

    // A member of T or of one of its bases.
    template <class M, class B>
        requires std::is_base_of_v<B, T>
    FieldBuilder& Field(std::string name, M B::*member) {
        list_->fields.emplace_back(std::move(name), [member](Base& o, const Json& v, const FieldContext& ctx) {
            return FieldReader<M>::Read(v, ctx, static_cast<T&>(o).*member);
        });
        return *this;
    }

    // A field read by hand: setter(T&, const Json&, const FieldContext&) returns false when the
    // value does not fit.
    template <class F>
    FieldBuilder& Setter(std::string name, F setter) {
        list_->fields.emplace_back(std::move(name), [setter = std::move(setter)](Base& o, const Json& v, const FieldContext& ctx) {
            return static_cast<bool>(setter(static_cast<T&>(o), v, ctx));
        });
        return *this;
    }

private:
    FieldList<Base>* list_;
};

// A registered component type.
struct ComponentTypeInfo : FieldList<Component> {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(SceneObject&)> add;
};

// The builder that Register returns.
template <class T>
using ComponentType = FieldBuilder<Component, T>;

class ComponentRegistry {
public:
    // Registers T under `typeName` (its fields start empty). Registering the same name for the
    // same type again starts its field list afresh; for another type it throws
    // std::invalid_argument.
    template <class T>
    static ComponentType<T> Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>, "a registered component type derives from engine::Component");
        ComponentTypeInfo& info = Slot(typeName, typeid(T));
        info.add = [](SceneObject& o) -> Component* { return o.AddComponent<T>(); };
        info.fields.clear();
        return ComponentType<T>(info);
    }

    // The type registered under that name, or null.
    static const ComponentTypeInfo* Find(std::string_view typeName);
    // The name T was registered under, or null.
    template <class T>
    static const ComponentTypeInfo* FindByType() { return FindByType(typeid(T)); }
    static const ComponentTypeInfo* FindByType(std::type_index type);
    // Forgets every registration (tests).
    static void Reset();

private:
    static ComponentTypeInfo& Slot(const std::string& typeName, std::type_index type);
};

}  // namespace engine
