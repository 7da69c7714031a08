#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// A value in [MinValue, MaxValue] shown by a fill rectangle (stretched from the start to the
/// value) and a handle rectangle (placed at the value), both optional.
class Slider : public Clonable<Slider, Selectable> {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;

    float MinValue() const { return _min; }
    void SetMinValue(float v);
    float MaxValue() const { return _max; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction d);

    float Value() const { return _value; }
    /// Clamped (and rounded when whole numbers); raises OnValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    RectTransform* FillRect() const { return _fill.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* rect);

private:
    float Clamp(float v) const;
    void ShowValue();

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
    UIEvent<float> _onValueChanged;

    VORN_SCENE_FIELDS(_min, _max, _value, _wholeNumbers, _direction, _fill, _handle)
};

}  // namespace Engine
