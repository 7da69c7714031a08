#pragma once
#include "engine/ui/RectTransform.h"

namespace Hubrin::Extensions {

class RectTransformExtensions {
public:
    static void SetAnchoredPositionX(Engine::RectTransform& rectTransform, float x);
    static void SetAnchoredPositionY(Engine::RectTransform& rectTransform, float y);
    static void SetPivotX(Engine::RectTransform& rectTransform, float x);
    static void SetPivotY(Engine::RectTransform& rectTransform, float y);
    /// Moves the pivot while the box keeps its place (exact when its anchors meet in one point).
    static void SetPivotOnlyX(Engine::RectTransform& rectTransform, float x);
    static void SetPivotOnlyY(Engine::RectTransform& rectTransform, float y);
    static void SetPivotOnly(Engine::RectTransform& rectTransform, float x, float y);
};

}  // namespace Hubrin::Extensions
