/*
 * Keeps live objects for the rows in view and moves them between the map of shown rows and each
 * template's pool as the list scrolls. UpdateShown drives this: it clamps the offset, recycles
 * rows that left, asks the provider for rows that arrived, feeds measured heights back to the
 * layout and ends in PlaceShown. Updates do nothing until InitListView has run, and templates
 * belong before it because the first one supplies the default row size. The scroll offset is not
 * stored separately but read from the content's anchored y.
 */
#include "engine/ui/RecyclingListView.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Shown rows whose learnt heights change the rows in sight are laid out again, a few times at most.
constexpr int kMaxLayoutPasses = 4;
constexpr float kFallbackRowHeight = 100.0f;
}  // namespace

RectTransform* RecyclingListItem::GetRectTransform() const { return GetComponent<RectTransform>(); }

ScrollRect* RecyclingListView::GetScrollRect() const {
    if (ScrollRect* s = _scroll.Get()) return s;
    return GetComponent<ScrollRect>();
}

void RecyclingListView::AddItemTemplate(SceneObject& templateObject, float padding) {
    const std::string& name = templateObject.Name();
    // The first template also gives the height and padding assumed for rows that have not been
    // measured.
    if (_templates.empty()) _firstTemplate = name;
    _templates[name] = Template{&templateObject, padding, {}};
}

float RecyclingListView::ViewportHeight() const {
    ScrollRect* s = GetScrollRect();
    RectTransform* v = s ? s->Viewport() : nullptr;
    // Without a viewport the height is 0, for which the layout reports an empty range, so no rows
    // are requested.
    return v ? v->GetRect().height : 0.0f;
}

// The content is anchored and pivoted at its top, so pushing it up by y units scrolls the list
// down by y.
float RecyclingListView::ScrollOffset() const {
    ScrollRect* s = GetScrollRect();
    RectTransform* content = s ? s->Content() : nullptr;
    return content ? content->AnchoredPosition().y : 0.0f;
}

void RecyclingListView::SetScrollOffset(float offset) {
    ScrollRect* s = GetScrollRect();
    RectTransform* content = s ? s->Content() : nullptr;
    if (!content) return;
    Vector2 p = content->AnchoredPosition();
    content->SetAnchoredPosition({p.x, _layout.ClampOffset(offset, ViewportHeight())});
}

void RecyclingListView::InitListView(int count, ItemProvider provider) {
    ScrollRect* s = GetScrollRect();
    RectTransform* content = s ? s->Content() : nullptr;
    if (!content) {
        Log::Error("RecyclingListView on '" + Name() +
                   "' has no scroll view content; set a ScrollRect with content first");
        return;
    }
    // Both fields must be set before SetListItemCount, which returns early when uninitialised and
    // calls the provider through UpdateShown.
    _provider = std::move(provider);
    _initialised = true;
    // The content hangs from the viewport's top and grows downwards.
    content->SetAnchorMin({content->AnchorMin().x, 1.0f});
    content->SetAnchorMax({content->AnchorMax().x, 1.0f});
    // With the pivot on the top edge, a change of content height extends the bottom and leaves the
    // anchored y, the scroll offset, unchanged.
    content->SetPivot({content->Pivot().x, 1.0f});
    SetListItemCount(count, true);
}

void RecyclingListView::SetListItemCount(int count, bool resetPosition) {
    if (!_initialised) return;
    float size = kFallbackRowHeight, padding = 0.0f;
    auto first = _templates.find(_firstTemplate);
    if (first != _templates.end()) {
        padding = first->second.padding;
        if (SceneObject* o = first->second.object.Get())
            if (auto* r = o->GetComponent<RectTransform>()) size = r->GetRect().height;
    }
    _layout.SetCount(count, size, padding);
    // Moving to the top first means the provider is asked for the top rows and not for those at
    // the old offset.
    if (resetPosition) SetScrollOffset(0.0f);
    UpdateShown(true);
}

void RecyclingListView::SetItemSize(int index, float size, float padding) { _layout.SetSize(index, size, padding); }

void RecyclingListView::MovePanelToItemIndex(int index, float offset) {
    if (!_initialised) return;
    // The target rests on the heights known so far: rows above it that were never shown or sized
    // count with the default height.
    SetScrollOffset(_layout.OffsetForItem(index, offset, ViewportHeight()));
    UpdateShown(false);
}

RecyclingListItem* RecyclingListView::GetShownItemByItemIndex(int index) const {
    auto it = _shown.find(index);
    return it == _shown.end() ? nullptr : it->second.Get();
}

RecyclingListItem* RecyclingListView::NewListViewItem(const std::string& templateName) {
    auto it = _templates.find(templateName);
    if (it == _templates.end() || !it->second.object) {
        Log::Error("RecyclingListView on '" + Name() + "' has no item template named '" + templateName + "'");
        return nullptr;
    }
    Template& t = it->second;
    // Drops handles whose row no longer exists, since the search below dereferences every entry.
    std::erase_if(t.pool, [](const Handle<RecyclingListItem>& h) { return !h; });
    RecyclingListItem* item = nullptr;
    if (!t.pool.empty()) {
        // Recycle leaves the item's index in place, so a pooled row still tells which index it
        // last showed. With rows from 3, 4 and 5 in the pool, a request for 4 gets its old object
        // back, while a request for 9 takes the last one pooled.
        auto pick = t.pool.end() - 1;
        for (auto p = t.pool.begin(); p != t.pool.end(); ++p)
            if ((*p)->_itemIndex == _asking) pick = p;
        item = pick->Get();
        t.pool.erase(pick);
    } else {
        ScrollRect* s = GetScrollRect();
        RectTransform* content = s ? s->Content() : nullptr;
        if (!content) return nullptr;
        SceneObject* copy = Runtime::Current().Instantiate(*t.object, &content->GetTransform());
        if (!copy) return nullptr;
        copy->SetName(templateName);
        item = copy->GetComponent<RecyclingListItem>();
        if (!item) item = &copy->AddComponent<RecyclingListItem>();
        if (!copy->GetComponent<RectTransform>()) copy->AddComponent<RectTransform>();
        // Recycle uses this name to find the pool the row goes back to.
        item->_templateName = templateName;
    }
    // Needed on both paths: Recycle switched the pooled row off, and a copy of an inactive
    // template may start inactive.
    item->GetSceneObject().SetActive(true);
    return item;
}

// Leaves the _shown entry to the caller, which must remove it, or the row would be both shown and
// free for reuse.
void RecyclingListView::Recycle(RecyclingListItem& item) {
    item.GetSceneObject().SetActive(false);
    auto it = _templates.find(item._templateName);
    if (it != _templates.end()) it->second.pool.push_back(&item);
}

void RecyclingListView::RefreshAllShownItem() { UpdateShown(true); }

void RecyclingListView::OnItemSizeChanged(int index) {
    if (RecyclingListItem* item = GetShownItemByItemIndex(index))
        if (RectTransform* r = item->GetRectTransform()) _layout.SetSize(index, r->GetRect().height);
    UpdateShown(false);
}

void RecyclingListView::UpdateShown(bool askAll) {
    if (!_initialised) return;
    if (askAll) {
        // Returning every row before asking again lets NewListViewItem match each index with the
        // object that showed it.
        for (auto& [index, h] : _shown)
            if (h) Recycle(*h);
        _shown.clear();
    }
    // Learnt heights can bring more rows into view. With a viewport of 300 at offset 0, a default
    // height of 100 and no padding, rows 0 to 3 are asked for first. If each row measures 50, the
    // next passes reach row 5 and then row 6, and the fourth finds nothing new.
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        float viewport = ViewportHeight();
        SetScrollOffset(ScrollOffset());  // the content may have shrunk
        auto range = _layout.Visible(ScrollOffset(), viewport);
        for (auto it = _shown.begin(); it != _shown.end();) {
            // Rows out of range go back to their pools before the provider runs, so this same pass
            // can reuse them. An entry whose object is gone is dropped too, and its index is asked
            // for again if still in range.
            if (!it->second || !range.Contains(it->first)) {
                if (it->second) Recycle(*it->second);
                it = _shown.erase(it);
            } else {
                ++it;
            }
        }
        for (int i = range.first; i <= range.last; ++i) {
            if (_shown.count(i) || !_provider) continue;
            _asking = i;
            RecyclingListItem* item = _provider(*this, i);
            _asking = -1;
            // A null answer leaves a gap at this index, and the provider is asked again on the
            // next pass or update.
            if (!item) continue;
            item->_itemIndex = i;
            _shown[i] = item;
        }
        // Learn the heights of what is shown; stop once they agree with the layout.
        bool changed = false;
        for (auto& [index, h] : _shown) {
            RectTransform* r = h ? h->GetRectTransform() : nullptr;
            if (r && r->GetRect().height != _layout.Size(index)) {
                _layout.SetSize(index, r->GetRect().height);
                changed = true;
            }
        }
        if (!changed) break;
    }
    PlaceShown();
}

void RecyclingListView::PlaceShown() {
    ScrollRect* s = GetScrollRect();
    RectTransform* content = s ? s->Content() : nullptr;
    if (!content) return;
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _layout.ContentHeight());
    for (auto& [index, h] : _shown) {
        RectTransform* r = h ? h->GetRectTransform() : nullptr;
        if (!r) continue;
        // Rows hang from the content's top edge.
        r->SetAnchorMin({r->AnchorMin().x, 1.0f});
        r->SetAnchorMax({r->AnchorMax().x, 1.0f});
        float height = r->GetRect().height;
        Vector2 p = r->AnchoredPosition();
        // Places the pivot so that the row's top edge lands at Top(index) below the content's top.
        // For a top of 110, a height of 50 and a pivot of 0.5, y is -110 - 25 = -135.
        r->SetAnchoredPosition({p.x, -_layout.Top(index) - (1.0f - r->Pivot().y) * height});
    }
    // Recorded last, so that LateUpdate reacts to later scrolling and not to the moves made here.
    _lastOffset = ScrollOffset();
}

void RecyclingListView::LateUpdate() {
    if (_initialised && ScrollOffset() != _lastOffset) UpdateShown(false);
}

}  // namespace Engine
