#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Main thread only, like every scene object.
struct ObjectTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::uint64_t nextId = 1;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    _instanceId = t.nextId++;
    if (!t.free.empty()) {
        _slot = t.free.back();
        t.free.pop_back();
    } else {
        _slot = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
        // Room for every slot to be freed, so that freeing one never allocates.
        if (t.free.capacity() < t.slots.capacity()) t.free.reserve(t.slots.capacity());
    }
    t.slots[_slot].object = this;
    _generation = t.slots[_slot].generation;
}

Object::~Object() {
    auto& t = Table();
    t.slots[_slot].object = nullptr;
    // Generation 0 means "no object" to handles (Handle::IsSet); a wrapped counter skips it.
    if (++t.slots[_slot].generation == 0) t.slots[_slot].generation = 1;
    t.free.push_back(_slot);
}

namespace Detail {
Object* LookUpObject(std::uint32_t slot, std::uint32_t generation) {
    auto& t = Table();
    if (slot >= t.slots.size() || t.slots[slot].generation != generation) return nullptr;
    return t.slots[slot].object;
}
}  // namespace Detail

}  // namespace Engine
