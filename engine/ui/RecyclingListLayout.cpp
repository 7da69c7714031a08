/*
 * Keeps row heights and gaps in two parallel arrays and answers scroll questions from their prefix
 * sums. Setters only mark the sums stale; Top and Visible rebuild them when next called, and the
 * offset functions reach them through Top. With heights 100 and 50 and a padding of 10 after each,
 * the tops are 0 and 110 and the content is 170 high.
 */
#include "engine/ui/RecyclingListLayout.h"

#include <algorithm>

namespace Engine {

void RecyclingListLayout::SetCount(int count, float defaultSize, float defaultPadding) {
    // The cast below would turn a negative count into a huge size. Rows that survive the resize
    // keep their heights and paddings.
    if (count < 0) count = 0;
    _sizes.resize(static_cast<std::size_t>(count), defaultSize);
    _paddings.resize(static_cast<std::size_t>(count), defaultPadding);
    _dirty = true;
}

void RecyclingListLayout::SetSize(int index, float size, float padding) {
    if (index < 0 || index >= Count()) return;
    _sizes[static_cast<std::size_t>(index)] = std::max(0.0f, size);
    _paddings[static_cast<std::size_t>(index)] = padding;
    _dirty = true;
}

void RecyclingListLayout::SetSize(int index, float size) {
    if (index < 0 || index >= Count()) return;
    SetSize(index, size, _paddings[static_cast<std::size_t>(index)]);
}

float RecyclingListLayout::Size(int index) const {
    return index >= 0 && index < Count() ? _sizes[static_cast<std::size_t>(index)] : 0.0f;
}

float RecyclingListLayout::Padding(int index) const {
    return index >= 0 && index < Count() ? _paddings[static_cast<std::size_t>(index)] : 0.0f;
}

void RecyclingListLayout::Rebuild() const {
    if (!_dirty) return;
    // One entry more than there are rows, so the total sits at index Count() and an empty list
    // still has a top of 0.
    _tops.assign(_sizes.size() + 1, 0.0f);
    for (std::size_t i = 0; i < _sizes.size(); ++i) _tops[i + 1] = _tops[i] + _sizes[i] + _paddings[i];
    _dirty = false;
}

float RecyclingListLayout::Top(int index) const {
    Rebuild();
    // A negative index gives 0 and one past the end gives the content height.
    index = std::clamp(index, 0, Count());
    return _tops[static_cast<std::size_t>(index)];
}

float RecyclingListLayout::MaxOffset(float viewportHeight) const {
    return std::max(0.0f, ContentHeight() - viewportHeight);
}

float RecyclingListLayout::ClampOffset(float offset, float viewportHeight) const {
    return std::clamp(offset, 0.0f, MaxOffset(viewportHeight));
}

float RecyclingListLayout::OffsetForItem(int index, float offsetFromTop, float viewportHeight) const {
    return ClampOffset(Top(index) - offsetFromTop, viewportHeight);
}

float RecyclingListLayout::NormalizedPosition(float offset, float viewportHeight) const {
    float range = MaxOffset(viewportHeight);
    // With a range of 400, an offset of 100 gives 0.75. The test also avoids dividing by zero.
    return range > 0.0f ? 1.0f - offset / range : 1.0f;
}

float RecyclingListLayout::OffsetForNormalizedPosition(float normalized, float viewportHeight) const {
    return (1.0f - normalized) * MaxOffset(viewportHeight);
}

RecyclingListLayout::Range RecyclingListLayout::Visible(float offset, float viewportHeight) const {
    Rebuild();
    Range r;
    if (viewportHeight <= 0.0f) return r;
    float bottom = offset + viewportHeight;
    // Lists hold tens of rows; a scan is plenty. An item touching an edge counts as shown.
    for (int i = 0; i < Count(); ++i) {
        float top = _tops[static_cast<std::size_t>(i)];
        if (top > bottom) break;
        if (top + _sizes[static_cast<std::size_t>(i)] < offset) continue;
        // The range starts as 0 to -1, so this holds for the first hit alone; later hits only
        // extend the end.
        if (r.last < r.first) r.first = i;
        r.last = i;
    }
    return r;
}

}  // namespace Engine
