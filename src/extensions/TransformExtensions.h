#pragma once
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Hubrin::Extensions {

class TransformExtensions {
public:
    /// The transform's rect transform when it has one; null for any other transform or none.
    static Engine::RectTransform* AsRect(Engine::Transform* transform) {
        return transform ? Engine::RectTransform::Of(*transform) : nullptr;
    }
};

}  // namespace Hubrin::Extensions
