#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListLayout.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

/// A vertical list that creates only the rows in sight. It sits beside a ScrollRect whose content
/// it lays out (anchored to the content's top) and asks the row provider for each row that comes
/// into view. The provider returns an item from NewListViewItem(templateName), filled for that
/// index. Row heights are learnt from the shown items' rectangles; SetItemSize sets them for rows
/// not yet seen. Scrolling is followed in LateUpdate.
class RecyclingListView : public Clonable<RecyclingListView> {
public:
    using ItemProvider = std::function<RecyclingListItem*(RecyclingListView& list, int index)>;

    RecyclingListView() = default;

    /// A row template by its object's name (a scene object, usually inactive, with a RectTransform);
    /// `padding` is the space after each row made from it.
    void AddItemTemplate(SceneObject& templateObject, float padding = 0.0f);
    /// Starts the list with `count` rows. The ScrollRect must be set (or on the same object).
    void InitListView(int count, ItemProvider provider);
    /// Changes the row count; with `resetPosition` back to the top. Shown rows are asked again.
    void SetListItemCount(int count, bool resetPosition = true);
    int ItemCount() const { return _layout.Count(); }
    /// Height and padding of a row, without re-laying out (shown rows keep their own height).
    void SetItemSize(int index, float size, float padding);
    /// Scrolls so that row `index`'s top sits `offset` below the viewport's top (clamped).
    void MovePanelToItemIndex(int index, float offset);
    /// The item showing row `index`, or null when the row is out of sight.
    RecyclingListItem* GetShownItemByItemIndex(int index) const;
    /// An item of the named template: a pooled one (preferring the one that last showed the row
    /// being asked for) or a new copy under the content. Null, with an error, for an unknown name.
    RecyclingListItem* NewListViewItem(const std::string& templateName);
    /// Asks the provider again for every shown row.
    void RefreshAllShownItem();
    /// Re-reads row `index`'s height from its item and moves the rows below.
    void OnItemSizeChanged(int index);

    ScrollRect* GetScrollRect() const;
    void SetScrollRect(ScrollRect* scroll) { _scroll = scroll; }
    const RecyclingListLayout& Layout() const { return _layout; }
    /// How far the content is scrolled down from its top.
    float ScrollOffset() const;

protected:
    void LateUpdate() override;

private:
    struct Template {
        Handle<SceneObject> object;
        float padding = 0.0f;
        std::vector<Handle<RecyclingListItem>> pool;
        VORN_SCENE_FIELDS(object, padding)
    };

    float ViewportHeight() const;
    void SetScrollOffset(float offset);
    void Recycle(RecyclingListItem& item);
    /// Shows the rows in sight, asking the provider for new ones (for all when `askAll`).
    void UpdateShown(bool askAll);
    void PlaceShown();

    Handle<ScrollRect> _scroll;
    ItemProvider _provider;
    std::map<std::string, Template> _templates;
    std::string _firstTemplate;
    RecyclingListLayout _layout;
    std::map<int, Handle<RecyclingListItem>> _shown;
    int _asking = -1;
    float _lastOffset = -1.0f;
    bool _initialised = false;

    VORN_SCENE_FIELDS(_scroll, _templates, _firstTemplate)
};

}  // namespace Engine
