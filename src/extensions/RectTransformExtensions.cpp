/*
 * Changes one component of a position or pivot by reading the current pair and writing it back
 * with the other component kept. The pivot-only setters build on these and shift the position to
 * make up for the moved pivot.
 */
#include "extensions/RectTransformExtensions.h"

namespace Hubrin::Extensions {

void RectTransformExtensions::SetAnchoredPositionX(Engine::RectTransform& r, float x) {
    r.SetAnchoredPosition({x, r.AnchoredPosition().y});
}

void RectTransformExtensions::SetAnchoredPositionY(Engine::RectTransform& r, float y) {
    r.SetAnchoredPosition({r.AnchoredPosition().x, y});
}

void RectTransformExtensions::SetPivotX(Engine::RectTransform& r, float x) { r.SetPivot({x, r.Pivot().y}); }

void RectTransformExtensions::SetPivotY(Engine::RectTransform& r, float y) { r.SetPivot({r.Pivot().x, y}); }

void RectTransformExtensions::SetPivotOnlyX(Engine::RectTransform& r, float x) {
    // Taken before the pivot changes. Moving the pivot from 0.5 to 0 at width 200 gives d = 0.5,
    // so the position drops by 100 and the left edge stays put.
    const float d = r.Pivot().x - x;
    SetPivotX(r, x);
    SetAnchoredPositionX(r, r.AnchoredPosition().x - d * r.SizeDelta().x);
}

void RectTransformExtensions::SetPivotOnlyY(Engine::RectTransform& r, float y) {
    const float d = r.Pivot().y - y;
    SetPivotY(r, y);
    SetAnchoredPositionY(r, r.AnchoredPosition().y - d * r.SizeDelta().y);
}

void RectTransformExtensions::SetPivotOnly(Engine::RectTransform& r, float x, float y) {
    SetPivotOnlyX(r, x);
    SetPivotOnlyY(r, y);
}

}  // namespace Hubrin::Extensions
