#pragma once

#include <vector>

namespace Engine {

/// The arithmetic of a vertical recycling list: item i occupies [Top(i), Top(i) + Size(i)] measured
/// downwards from the content's top edge, followed by its padding. The scroll offset is how far the
/// content is pushed up: the viewport shows [offset, offset + viewportHeight].
class RecyclingListLayout {
public:
    /// Items added get `defaultSize` and `defaultPadding`.
    void SetCount(int count, float defaultSize, float defaultPadding);
    int Count() const { return static_cast<int>(_sizes.size()); }

    void SetSize(int index, float size, float padding);
    void SetSize(int index, float size);
    float Size(int index) const;
    float Padding(int index) const;

    /// Distance from the content's top edge to item `index`'s top edge. Count() gives the total.
    float Top(int index) const;
    /// Sum of every size and padding.
    float ContentHeight() const { return Top(Count()); }

    /// Largest scroll offset for this viewport (0 when everything fits).
    float MaxOffset(float viewportHeight) const;
    float ClampOffset(float offset, float viewportHeight) const;
    /// The offset that puts item `index`'s top `offsetFromTop` below the viewport's top, clamped.
    float OffsetForItem(int index, float offsetFromTop, float viewportHeight) const;
    /// 1 at the top, 0 at the bottom; 1 when everything fits.
    float NormalizedPosition(float offset, float viewportHeight) const;
    float OffsetForNormalizedPosition(float normalized, float viewportHeight) const;

    /// First and last index whose extent meets the viewport; first > last when none.
    struct Range {
        int first = 0;
        int last = -1;
        bool Contains(int i) const { return i >= first && i <= last; }
    };
    Range Visible(float offset, float viewportHeight) const;

private:
    void Rebuild() const;

    std::vector<float> _sizes;
    std::vector<float> _paddings;
    mutable std::vector<float> _tops;  // prefix sums, Count() + 1 entries
    mutable bool _dirty = true;
};

}  // namespace Engine
