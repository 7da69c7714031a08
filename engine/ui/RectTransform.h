#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

/// The rectangle of a UI object, placed inside its parent's rectangle by anchors and a pivot.
///
/// The anchors are fractions of the parent's rectangle (min and max corner); the pivot is a
/// fraction of this rectangle. The size is the anchors' span plus `sizeDelta`; the anchored
/// position is the pivot's offset from the anchor point (the anchors lerped by the pivot).
/// A UI object without a RectTransform parent (a root canvas) measures from its own origin.
///
/// The object's Transform stays the one source of its place: the local position is the anchor
/// point plus the anchored position, and z is the anchored position's z. Moving the Transform
/// directly (a tween of the local position, say) moves the anchored position with it; resizing the
/// parent keeps the anchored position, as a layout expects. Reads catch up lazily.
class RectTransform : public Clonable<RectTransform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    /// The RectTransform of an object, or null.
    static RectTransform* Of(const Transform& transform);

    // anchors and pivot (fractions)
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    /// Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 v);

    // placement (parent units)
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    /// The anchored position with the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 p);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    /// Anchors both ends of `edge`'s axis to that edge, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Makes the rectangle `size` long on `axis` without moving its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // measures
    /// In local units relative to the pivot: x, y = -pivot × size.
    Rect GetRect() const;
    /// The parent's RectTransform, or null.
    RectTransform* ParentRect() const;
    /// The four corners in world space (for screen-space UI: screen pixels): bottom-left,
    /// top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// The axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    /// True when the world point lies in the rectangle (rotation and scale included).
    bool ContainsWorldPoint(Vector2 point) const;

    /// Brings this object and everything under it up to date with the anchors and parent sizes;
    /// front ends and hit-testing call it on root canvases before reading world places.
    void SyncTree();

private:
    static void SyncChildren(Transform& parent);
    Vector2 AnchorReference() const;
    /// Adopts a Transform moved from outside, or re-places after the parent changed size.
    void Sync() const;
    /// Writes the local position from the anchored position.
    void Push() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition{};
    // What this component last wrote to the Transform and the anchor point it used.
    mutable Vector3 _written{};
    mutable Vector2 _writtenReference{};
    mutable bool _hasWritten = false;
};

}  // namespace Engine
