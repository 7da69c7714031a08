#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// A viewport onto a larger content rectangle that the pointer drags. Positions are normalised:
/// vertical 1 shows the content's top, 0 its bottom; horizontal 0 its left, 1 its right.
/// Dragging keeps the content inside the viewport (clamped).
class ScrollRect : public Clonable<ScrollRect>, public IDragHandler {
public:
    ScrollRect() = default;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    /// The viewport; this object's own RectTransform when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    /// Raised with (horizontal, vertical) normalised positions when the content moves.
    UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }
    /// Stops any motion left from a drag (there is no inertia, so this ends a drag).
    void StopMovement() { _dragging = false; }

    /// The content's bounds in the viewport's local space.
    Rect ContentBoundsInViewport() const;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    void RaiseChanged();

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
    UIEvent<Vector2> _onValueChanged;

    VORN_SCENE_FIELDS(_content, _viewport, _horizontal, _vertical)
};

}  // namespace Engine
