/*
 * Resolves where and how a canvas element appears by looking up its RectTransform, canvas and
 * canvas groups anew on each call, so no cached link has to be refreshed after reparenting.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(); }

Rect Graphic::WorldRect() const {
    RectTransform* r = GetRectTransform();
    return r ? r->WorldRect() : Rect{};
}

Color Graphic::EffectiveColor() const {
    Color c = _color;
    c.a *= CanvasGroup::EffectiveAlpha(GetTransform());
    return c;
}

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    // Only the nearest canvas counts: if it is disabled, an enabled one further up does not help.
    Canvas* canvas = GetCanvas();
    return canvas && canvas->IsEnabled();
}

}  // namespace Engine
