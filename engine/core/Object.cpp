/*
 * Maps ids to live objects through one process-wide table of slots. Construction takes a freed
 * slot or appends one, and destruction empties it and raises its generation. Lookup compares that
 * generation with the id's upper half, so an old id finds nothing even after its slot is reused.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
};
Registry& R() {
    static Registry registry;
    return registry;
}
}  // namespace

Object::Object() {
    Registry& r = R();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    Slot& slot = r.slots[index];
    slot.object = this;
    // Index 0 at generation 1 gives 0x100000001; the plus one keeps the low half from ever being
    // 0, which Resolve treats as unset.
    id_ = (static_cast<uint64_t>(slot.generation) << 32) | (static_cast<uint64_t>(index) + 1);
}

Object::~Object() {
    if (!destroyed_) MarkDestroyed();
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    Registry& r = R();
    const uint32_t index = static_cast<uint32_t>(id_ & 0xffffffffu) - 1;
    Slot& slot = r.slots[index];
    slot.object = nullptr;
    // The next object in index 0 then gets 0x200000001, so handles to the old one no longer match.
    slot.generation += 1;
    r.free.push_back(index);
}

Object* Object::Resolve(ObjectId id) {
    const uint32_t low = static_cast<uint32_t>(id & 0xffffffffu);
    if (low == 0) return nullptr;
    const Registry& r = R();
    const uint32_t index = low - 1;
    if (index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[index];
    return slot.generation == static_cast<uint32_t>(id >> 32) ? slot.object : nullptr;
}

}  // namespace engine
