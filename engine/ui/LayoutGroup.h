#pragma once

#include "engine/core/Component.h"

namespace Engine {

class RectTransform;

/// Lines up the active children of its object along one axis: from the start edge (left, or top
/// for vertical), `Spacing` apart, inside the padding; children keep their own sizes, and on the
/// cross axis they sit at the start, centre or end. Laid out in LateUpdate and on
/// LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Clonable<LayoutGroup> {
public:
    enum class Axis { Horizontal, Vertical };
    enum class CrossAlignment { Start, Center, End };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    Axis GetAxis() const { return _axis; }
    void SetAxis(Axis axis) { _axis = axis; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    CrossAlignment GetCrossAlignment() const { return _cross; }
    void SetCrossAlignment(CrossAlignment a) { _cross = a; }

    /// Places the children now.
    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }

private:
    Axis _axis = Axis::Vertical;
    float _spacing = 0.0f;
    Padding _padding;
    CrossAlignment _cross = CrossAlignment::Center;
};

/// Runs the layout of a subtree at once, so positions are final before the frame's late phase.
class LayoutRebuilder {
public:
    /// Every enabled LayoutGroup at or under `rect`, parents first.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace Engine
