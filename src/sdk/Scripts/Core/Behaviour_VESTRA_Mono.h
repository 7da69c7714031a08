#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace VESTRA::Core {

/// Base of the SDK's scene components.
class Behaviour_VESTRA_Mono : public Engine::Component {
public:
    /// Assertion helpers: a failed check is logged as an error naming this component.
    void AssertNotNull(const void* value, std::string_view fieldName) const;
    void EditorAssertNotNull(const void* value, std::string_view fieldName) const;
    void Assert(bool condition, std::string_view message) const;
    void EditorAssert(bool condition, std::string_view message) const;

protected:
    Behaviour_VESTRA_Mono() = default;
    Behaviour_VESTRA_Mono(const Behaviour_VESTRA_Mono& other) = default;
};

}  // namespace VESTRA::Core
