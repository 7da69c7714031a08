/*
 * Keeps a value within two bounds and mirrors it into the anchors of the fill and handle
 * rectangles. Changes from code pass through Clamp, then ShowValue, and SetValue raises the event
 * last, so listeners find the rectangles already up to date.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::Clamp(float v) const {
    // Ordering the bounds here lets a minimum above the maximum work as a reversed range.
    float lo = std::fmin(_min, _max), hi = std::fmax(_min, _max);
    v = v < lo ? lo : (v > hi ? hi : v);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    _min = v;
    SetValue(_value);
    ShowValue();
}

void Slider::SetMaxValue(float v) {
    _max = v;
    // SetValue returns early when the value still fits, yet its fraction has changed: 5 of 0 to 10
    // is 0.5, but of 0 to 20 it is 0.25. Hence the separate ShowValue.
    SetValue(_value);
    ShowValue();
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    SetValue(_value);
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    ShowValue();
}

void Slider::SetValue(float v) {
    float next = Clamp(v);
    if (next == _value) return;
    _value = next;
    ShowValue();
    _onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float v) {
    _value = Clamp(v);
    ShowValue();
}

float Slider::NormalizedValue() const {
    float range = _max - _min;
    return std::fabs(range) < 1e-12f ? 0.0f : (_value - _min) / range;
}

// An out-of-range fraction is caught by SetValue's clamp: 1.5 on 0 to 10 asks for 15 and gives 10.
void Slider::SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * t); }

void Slider::SetFillRect(RectTransform* rect) {
    _fill = rect;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handle = rect;
    ShowValue();
}

void Slider::ShowValue() {
    float t = NormalizedValue();
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    auto set = [vertical](Vector2 v, float value) { return vertical ? Vector2{v.x, value} : Vector2{value, v.y}; };
    if (RectTransform* fill = _fill.Get()) {
        // The fill spans from the start edge to the value.
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        // Only the slider's own axis is written; the other keeps its anchors. Reversed with t =
        // 0.25, the fill spans 0.75 to 1.
        fill->SetAnchorMin(set(min, reversed ? 1.0f - t : 0.0f));
        fill->SetAnchorMax(set(max, reversed ? 1.0f : t));
    }
    if (RectTransform* handle = _handle.Get()) {
        float at = reversed ? 1.0f - t : t;
        handle->SetAnchorMin(set(handle->AnchorMin(), at));
        handle->SetAnchorMax(set(handle->AnchorMax(), at));
    }
}

}  // namespace Engine
