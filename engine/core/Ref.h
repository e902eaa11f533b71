#pragma once
// Ref<T>: the generation-checked handle to a world-owned object (scene object or component).
// It reads as none when unset or once the object is destroyed; equality and hashing by object id.
// Hold a Ref, never a raw pointer, across frames.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(IdOf(object)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    // The object, or null when unset or destroyed.
    T* Get() const {
        Object* o = Object::Resolve(id_);
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // The id it names (also after destruction); 0 when unset.
    ObjectId Id() const { return id_; }
    void Reset() { id_ = 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

private:
    static ObjectId IdOf(T* object) {
        if (!object) return 0;
        if constexpr (std::is_base_of_v<Object, T>) {
            return object->Id();
        } else {
            const Object* o = dynamic_cast<const Object*>(object);
            return o ? o->Id() : 0;
        }
    }
    ObjectId id_ = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<engine::ObjectId>{}(r.Id()); }
};
