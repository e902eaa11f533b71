#pragma once
// The identity of an owner: the key of waits, clocks and voters. A key is an object id (never an
// address), a token for an owner that is not a world object, or the key of a text identifier;
// the empty key (0) is "no owner". Keys compare by identity: two keys are equal exactly when they
// name the same object, token or text.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Module {

class ObjectKey {
public:
    constexpr ObjectKey() = default;
    // The key of a world object (scene object or component); empty for null.
    ObjectKey(const engine::Object* object) : id_(object ? object->Id() : 0) {}
    template <class T>
    ObjectKey(const engine::Ref<T>& ref) : id_(ref.Id()) {}

    // The key of an object id (0 gives the empty key).
    static constexpr ObjectKey FromId(engine::ObjectId id) {
        ObjectKey k;
        k.id_ = id;
        return k;
    }
    // A key equal to no other key made before or after: the identity of an owner that is not a
    // world object (keep it with the owner).
    static ObjectKey NewToken();
    // The key of a text identifier: equal texts give equal keys for the whole process.
    static ObjectKey FromText(std::string_view text);

    constexpr uint64_t Value() const { return id_; }
    constexpr bool Empty() const { return id_ == 0; }
    constexpr explicit operator bool() const { return id_ != 0; }
    friend constexpr bool operator==(ObjectKey, ObjectKey) = default;
    friend constexpr auto operator<=>(ObjectKey, ObjectKey) = default;

private:
    uint64_t id_ = 0;
};

}  // namespace Module

template <>
struct std::hash<Module::ObjectKey> {
    size_t operator()(Module::ObjectKey k) const noexcept { return std::hash<uint64_t>{}(k.Value()); }
};
