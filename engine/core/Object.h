#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Base of everything a handle can point at (scene objects and components).
/// Each object holds a slot in the process-wide object table; the slot's generation moves on
/// when the object is freed, so every handle to it reads as null from then on.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the life of the process; never reused.
    std::uint64_t InstanceId() const { return _instanceId; }
    std::uint32_t SlotIndex() const { return _slot; }
    std::uint32_t SlotGeneration() const { return _generation; }

protected:
    Object();

private:
    std::uint64_t _instanceId;
    std::uint32_t _slot;
    std::uint32_t _generation;
};

namespace Detail {
/// The live object in the slot, or null when the generation moved on.
Object* LookUpObject(std::uint32_t slot, std::uint32_t generation);
}  // namespace Detail

}  // namespace Engine
