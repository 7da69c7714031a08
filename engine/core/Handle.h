#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

namespace Detail {
struct HandleAccess;
}

/// A weak reference to a scene object or component: index and generation in the object table.
/// Reads as null once the object is destroyed. Never owns. Copy freely.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: lets `Handle<T> h = nullptr;` read naturally
    Handle(const T* object) {  // NOLINT: implicit, handles stand where pointers would
        if (object) {
            _slot = object->SlotIndex();
            _generation = object->SlotGeneration();
        }
    }
    /// Derived to base; a handle to a destroyed object stays set (IsSet) through the conversion.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other)  // NOLINT: derived-to-base like pointers
        : _slot(other._slot), _generation(other._generation) {}

    /// The object, or null when it was destroyed (or never set).
    T* Get() const {
        if (_generation == 0) return nullptr;
        // The handle was made from a T*, so the slot (if still this generation) holds a T.
        return static_cast<T*>(static_cast<Object*>(Detail::LookUpObject(_slot, _generation)));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    /// The handle was given an object, alive or destroyed since; false for an unset (null) handle.
    /// Tells "destroyed" (IsSet and not IsAlive) from "never set".
    bool IsSet() const { return _generation != 0; }

    /// Two handles are equal when they name the same object (a dead one equals null).
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U>
    friend class Handle;
    friend struct Detail::HandleAccess;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace Engine
