/*
 * Stacks children by walking a cursor through the parent's local rectangle and writing each
 * child's anchored position. Vertical layout starts at the top and lowers the cursor, because y
 * grows upwards. The forced rebuild runs the same pass over a subtree; a parent's pass can resize
 * a nested group by collapsing its anchors, so parents must come first.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::Rebuild() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self || !IsEnabled()) return;
    Rect area = self->GetRect();
    bool vertical = _axis == Axis::Vertical;
    float cursor = vertical ? area.yMax() - _padding.top : area.xMin() + _padding.left;
    Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject& child = t.GetChild(i).GetSceneObject();
        RectTransform* r = child.GetComponent<RectTransform>();
        // A skipped child leaves the cursor alone, so it takes up neither space nor spacing.
        if (!r || !child.ActiveSelf()) continue;
        // Place by the child's own rectangle: anchors at the parent's centre keep the arithmetic simple.
        r->SetAnchorMin({0.5f, 0.5f});
        r->SetAnchorMax({0.5f, 0.5f});
        // Read after the anchors meet: the size is now the size delta alone, without a stretched
        // share of the parent.
        Rect own = r->GetRect();
        float along = vertical ? own.height : own.width;
        float crossSize = vertical ? own.width : own.height;
        float crossStart = vertical ? area.xMin() + _padding.left : area.yMin() + _padding.bottom;
        float crossEnd = vertical ? area.xMax() - _padding.right : area.yMax() - _padding.top;
        float crossMin = _cross == CrossAlignment::Start ? crossStart
                         : _cross == CrossAlignment::End ? crossEnd - crossSize
                                                         : (crossStart + crossEnd - crossSize) / 2.0f;
        // The pivot sits at -own.min from the rectangle's minimum corner; anchored positions count
        // from the parent's centre.
        Vector2 centre = area.Center();
        if (vertical) {
            float top = cursor;
            // With the cursor at 40, height 30, yMin -15 and the parent centred on 0, y is 40 - 30
            // + 15 = 25; spacing 5 then moves the cursor to 5.
            r->SetAnchoredPosition(Vector2{crossMin - own.xMin(), top - along - own.yMin()} - centre);
            cursor -= along + _spacing;
        } else {
            r->SetAnchoredPosition(Vector2{cursor - own.xMin(), crossMin - own.yMin()} - centre);
            cursor += along + _spacing;
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    for (LayoutGroup* g : rect.GetSceneObject().GetComponentsInChildren<LayoutGroup>(true)) g->Rebuild();
}

}  // namespace Engine
