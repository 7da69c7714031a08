/*
 * Keeps a rectangle's anchored position and its Transform's local position in agreement, although
 * either may be changed. Sync compares the Transform with the last written values and decides
 * which side wins; Push writes the anchored position back and records what it wrote. Setters sync
 * first, change their field, then push. Sizes are not stored but derived up the chain of parent
 * rectangles, so a parent's resize reaches a child's Transform only when that child syncs.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::Of(const Transform& transform) {
    return transform.GetSceneObject().GetComponent<RectTransform>();
}

// Only the direct parent is asked: under a plain Transform the anchors add no size and the
// reference is zero.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? Of(*parent) : nullptr;
}

// The rectangle is relative to the pivot. A parent 200 wide, anchors 0.25 to 0.75 and size delta
// 10 give a width of 200 * 0.5 + 10 = 110, and a pivot of 0.5 puts xMin at -55.
Rect RectTransform::GetRect() const {
    Vector2 size = _sizeDelta;
    if (RectTransform* parent = ParentRect()) {
        Rect p = parent->GetRect();
        size = size + Mul(p.Size(), _anchorMax - _anchorMin);
    }
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The point, in the parent's local space, that anchored positions count from: the pivot's fraction
// of the way between the anchors. For a parent spanning -100 to 100, anchors 0 and 1 and pivot
// 0.25 give -50.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = ParentRect();
    if (!parent) return {};
    Rect p = parent->GetRect();
    Vector2 aMin = p.Min() + Mul(p.Size(), _anchorMin);
    Vector2 aMax = p.Min() + Mul(p.Size(), _anchorMax);
    return aMin + Mul(aMax - aMin, _pivot);
}

void RectTransform::Sync() const {
    Vector3 local = GetTransform().LocalPosition();
    Vector2 reference = AnchorReference();
    if (!_hasWritten || !(local == _written)) {
        // Moved from outside (or first look): the Transform wins.
        _anchoredPosition = Vector2{local.x, local.y} - reference;
        _written = local;
        _writtenReference = reference;
        _hasWritten = true;
    } else if (!(reference == _writtenReference)) {
        // The Transform is untouched but the parent's rectangle has changed, so the anchored
        // position holds and the object moves with its anchors.
        Push();
    }
}

void RectTransform::Push() const {
    Vector2 reference = AnchorReference();
    Vector3 local = GetTransform().LocalPosition();
    Vector3 next{reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, local.z};
    GetTransform().SetLocalPosition(next);
    _written = next;
    _writtenReference = reference;
    _hasWritten = true;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Must run while the old anchors are in place, so that an outside move is converted against
    // the old reference; Push then keeps the anchored position and lets the object shift.
    Sync();
    _anchorMin = v;
    Push();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    _anchorMax = v;
    Push();
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    _pivot = v;
    Push();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Sync();
    _anchoredPosition = p;
    Push();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 p = AnchoredPosition();
    return {p.x, p.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
    Sync();
    _anchoredPosition = {p.x, p.y};
    Vector3 local = GetTransform().LocalPosition();
    // The depth goes to the Transform first because Push keeps the z it finds there.
    GetTransform().SetLocalPosition({local.x, local.y, p.z});
    _written.z = p.z;
    Push();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Sync();
    _sizeDelta = size;
    Push();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(_sizeDelta, _pivot); }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Mul(_sizeDelta, Vector2{1.0f, 1.0f} - _pivot); }

// The opposite corner stays put. OffsetMin also does the sync. With size 100, pivot 0.5 and
// position 0, moving the minimum from -50 to -30 gives size 80 and position 10, so the maximum
// remains 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    _sizeDelta = _sizeDelta - offset;
    _anchoredPosition = _anchoredPosition + Mul(offset, Vector2{1.0f, 1.0f} - _pivot);
    Push();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    _sizeDelta = _sizeDelta + offset;
    _anchoredPosition = _anchoredPosition + Mul(offset, _pivot);
    Push();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    At(_anchorMin, axis) = anchor;
    At(_anchorMax, axis) = anchor;
    At(_sizeDelta, axis) = size;
    float pivot = At(_pivot, axis);
    // Measured from the chosen edge to the pivot: Right with inset 10, size 40 and pivot 0.5 gives
    // -10 - 20 = -30. The other axis is unchanged.
    At(_anchoredPosition, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    Push();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    int a = static_cast<int>(axis);
    float parentSize = 0.0f;
    if (RectTransform* parent = ParentRect()) parentSize = At(parent->GetRect().Size(), a);
    // GetRect solved for the size delta: a size of 150 stretched across a parent of 200 needs -50.
    At(_sizeDelta, a) = size - parentSize * (At(_anchorMax, a) - At(_anchorMin, a));
    Push();
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    Sync();
    Rect r = GetRect();
    const Transform& t = GetTransform();
    corners[0] = t.TransformPoint({r.xMin(), r.yMin(), 0.0f});
    corners[1] = t.TransformPoint({r.xMin(), r.yMax(), 0.0f});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax(), 0.0f});
    corners[3] = t.TransformPoint({r.xMax(), r.yMin(), 0.0f});
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // All four corners are compared because rotation or negative scale can make a different one
    // the extreme; for a rotated rectangle the result is its enclosing box.
    float xMin = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float xMax = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float yMin = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float yMax = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    Sync();
    Vector3 scale = GetTransform().LossyScale();
    // A collapsed axis (scale 0, as a popup before it opens) contains nothing.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    // Testing in local space respects rotation, where WorldRect would also accept the empty
    // corners of its box.
    Vector3 local = GetTransform().InverseTransformPoint({point.x, point.y, 0.0f});
    return GetRect().Contains({local.x, local.y});
}

// Brings the Transforms of a whole subtree up to date after a resize, since Push writes only its
// own object.
void RectTransform::SyncTree() {
    Sync();
    SyncChildren(GetTransform());
}

void RectTransform::SyncChildren(Transform& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Transform& child = parent.GetChild(i);
        if (RectTransform* r = Of(child)) {
            r->SyncTree();
        } else {
            // A plain Transform does not end the walk; rectangles below it are still reached.
            SyncChildren(child);
        }
    }
}

}  // namespace Engine
