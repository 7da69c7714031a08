/*
 * Scrolls a content rectangle by comparing its bounds with the viewport's, both in the viewport's
 * local space, and shifting its anchored position by the difference. Nothing is cached: each read
 * of a normalised position measures the corners again, so moves made elsewhere are picked up. A
 * drag first moves the content freely and then writes the clamped position back through the same
 * setter that code uses.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBoundsInViewport() const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    // Without content or viewport the result is an empty rectangle, so callers that need real
    // bounds check both first.
    if (!content || !viewport) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 p = viewport->GetTransform().InverseTransformPoint(corners[i]);
        // The first corner seeds all four limits; otherwise the initial zeros would stretch the
        // bounds to the viewport's origin.
        xMin = i ? std::min(xMin, p.x) : p.x;
        xMax = i ? std::max(xMax, p.x) : p.x;
        yMin = i ? std::min(yMin, p.y) : p.y;
        yMax = i ? std::max(yMax, p.y) : p.y;
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

float ScrollRect::Normalized(int axis) const {
    RectTransform* viewport = Viewport();
    if (!_content || !viewport) return 0.0f;
    Rect content = ContentBoundsInViewport();
    Rect view = viewport->GetRect();
    float contentMin = axis ? content.yMin() : content.xMin();
    float viewMin = axis ? view.yMin() : view.xMin();
    float hidden = (axis ? content.height - view.height : content.width - view.width);
    // Content no larger than the view has nothing to scroll, so the answer is just one end or the
    // other, and the division below never sees zero.
    if (hidden <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    Rect bounds = ContentBoundsInViewport();
    Rect view = viewport->GetRect();
    float hidden = axis ? bounds.height - view.height : bounds.width - view.width;
    float contentMin = axis ? bounds.yMin() : bounds.xMin();
    float viewMin = axis ? view.yMin() : view.xMin();
    // Inverts Normalized: the content's low edge belongs value * hidden below the view's. With a
    // view from 0 to 100 and content 300 tall, hidden is 200; value 1 puts the low edge at -200
    // and the top at 100, level with the view's top.
    float delta = (viewMin - value * hidden) - contentMin;
    if (delta == 0.0f) return;
    Vector2 p = content->AnchoredPosition();
    content->SetAnchoredPosition(axis ? Vector2{p.x, p.y + delta} : Vector2{p.x + delta, p.y});
    RaiseChanged();
}

float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

void ScrollRect::RaiseChanged() {
    _onValueChanged.Invoke(Vector2{HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

void ScrollRect::OnBeginDrag(PointerEventData&) { _dragging = true; }

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = _content.Get();
    if (!_dragging || !content || !IsActiveAndEnabled()) return;
    Vector3 scale = content->GetTransform().LossyScale();
    // The pointer's delta is divided by the content's world scale, so a delta of 10 at scale 2
    // moves it by 5. A switched-off axis or a zero scale gives no movement.
    Vector2 move{_horizontal && scale.x != 0.0f ? data.delta.x / scale.x : 0.0f,
                 _vertical && scale.y != 0.0f ? data.delta.y / scale.y : 0.0f};
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    // Clamp: keep the normalised positions inside [0, 1].
    if (_vertical) SetNormalized(1, std::clamp(Normalized(1), 0.0f, 1.0f));
    if (_horizontal) SetNormalized(0, std::clamp(Normalized(0), 0.0f, 1.0f));
    // Raised for every drag that gets this far, even if the content ended where it began; a clamp
    // that shifted it has already raised its own event.
    RaiseChanged();
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

}  // namespace Engine
