#pragma once
// Base of everything the world owns (scene objects and components): a stable 64-bit id that
// names the object for handles and owner keys. Ids are never addresses and never reused while
// anything could still hold them (a slot index plus a generation).
#include <cstdint>

namespace engine {

using ObjectId = uint64_t;

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The object's id; stays the same for its whole life. 0 is never an object.
    ObjectId Id() const { return id_; }
    // True once destruction has taken effect; every handle then reads as none.
    bool IsDestroyed() const { return destroyed_; }

    // The live object with this id, or null when unset or destroyed.
    static Object* Resolve(ObjectId id);

protected:
    Object();

private:
    friend class World;
    // Destruction takes effect: the id stops resolving. Memory is freed later by the world.
    void MarkDestroyed();
    ObjectId id_;
    bool destroyed_ = false;
};

}  // namespace engine
