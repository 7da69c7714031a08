/*
 * Drives a RecyclingListView through its callback and checks which rows it keeps as live items.
 * The list asks the callback for an index when a row comes into view; the callback takes an item
 * from a named template, fills in its text and returns it. The fixture logs each index asked for,
 * so tests can tell rows created or refreshed from rows left alone. Scrolling goes through the
 * ScrollRect on the same object, whose content the list sizes and moves.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichText.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

// A 400 × 1000 viewport over rows of 125 with 20 after each (one step 145), like a league list.
class RecyclingListViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& viewport = Ui("List", canvas->GetTransform(), {400, 1000});
        // The height starts at 0; the list sets it from the row count and sizes.
        auto& content = Ui("Content", viewport.GetTransform(), {400, 0});
        scroll = &viewport.GetSceneObject().AddComponent<ScrollRect>();
        scroll->SetContent(&content);
        list = &viewport.GetSceneObject().AddComponent<RecyclingListView>();
        for (const char* name : {"Row", "Highlight"}) {
            auto& t = Ui(name, viewport.GetTransform(), {400, 125});
            t.GetSceneObject().AddComponent<RichText>();
            // Templates are only patterns for items, so they are switched off and don't show up in
            // the viewport themselves.
            t.GetSceneObject().SetActive(false);
            list->AddItemTemplate(t.GetSceneObject(), 20.0f);
        }
    }
    void Init(int count) {
        // Captures the fixture, so highlighted is read at each call and a later change takes
        // effect on the next refresh.
        list->InitListView(count, [this](RecyclingListView& view, int index) -> RecyclingListItem* {
            asked.push_back(index);
            auto* item = view.NewListViewItem(index == highlighted ? "Highlight" : "Row");
            item->GetComponent<RichText>()->SetText("row " + std::to_string(index));
            item->SetIsInitHandlerCalled(true);
            return item;
        });
    }
    // Tells a row's text, or "(hidden)" where the list has no item for that index; also for
    // indices that exist but are scrolled out.
    std::string TextOf(int index) const {
        RecyclingListItem* item = list->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<RichText>()->Text() : "(hidden)";
    }

    ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
    std::vector<int> asked;
    // Index that gets the Highlight template; -1 matches no row.
    int highlighted = -1;
};

TEST_F(RecyclingListViewTest, ShowsOnlyTheRowsInSight) {
    Init(50);
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));  // row 6 starts at 870 < 1000
    EXPECT_EQ(TextOf(6), "row 6");
    // Row 7 would start at 1015, below the 1000 high viewport.
    EXPECT_EQ(TextOf(7), "(hidden)");
    // The gap of 20 after the last row counts too: 50 × 145 = 7250.
    EXPECT_FLOAT_EQ(scroll->Content()->GetRect().height, 50 * 145.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(RecyclingListViewTest, MoveToAnIndexShowsTheRowsAroundIt) {
    Init(50);
    // Forgets the indices asked for by Init, so the list below holds just those the jump caused.
    asked.clear();
    list->MovePanelToItemIndex(30, 339.0f);  // row 30's top 339 below the viewport's top
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 30 * 145.0f - 339.0f);
    // In sight: [4011, 5011]: rows 27 (bottom 4040) to 34 (top 4930).
    for (int i = 27; i <= 34; ++i) EXPECT_EQ(TextOf(i), "row " + std::to_string(i)) << i;
    EXPECT_EQ(TextOf(26), "(hidden)");
    EXPECT_EQ(TextOf(35), "(hidden)");
    // The jump asks once for each row now in sight and skips those it passed over, so a long jump
    // costs no more than a short one.
    EXPECT_EQ(asked, (std::vector<int>{27, 28, 29, 30, 31, 32, 33, 34}));
    // The row sits 339 below the viewport's top edge on screen.
    Rect viewport = scroll->Viewport()->WorldRect();
    canvas->FitToScreen();
    Rect row = list->GetShownItemByItemIndex(30)->GetRectTransform()->WorldRect();
    EXPECT_NEAR(viewport.yMax() - row.yMax(), 339.0f, 1e-3);
    // Normalised position: 1 at the top, (content - viewport) is the range.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 4011.0f / (7250.0f - 1000.0f), 1e-5);
}

TEST_F(RecyclingListViewTest, RefreshAsksAgainAndSwapsTemplates) {
    Init(20);
    RecyclingListItem* before = list->GetShownItemByItemIndex(2);
    highlighted = 2;
    asked.clear();
    // Asks again for the 7 rows in sight, not for all 20.
    list->RefreshAllShownItem();
    EXPECT_EQ(asked.size(), 7u);
    EXPECT_EQ(list->GetShownItemByItemIndex(2)->TemplateName(), "Highlight");
    // A row whose template changes can't reuse its old item, so pointers to shown items mustn't be
    // kept across a refresh.
    EXPECT_NE(list->GetShownItemByItemIndex(2), before);
    EXPECT_EQ(list->GetShownItemByItemIndex(3)->TemplateName(), "Row");
}

TEST_F(RecyclingListViewTest, ItemSizeChangeMovesTheRowsBelow) {
    Init(20);
    auto* row1 = list->GetShownItemByItemIndex(1)->GetRectTransform();
    auto* row2 = list->GetShownItemByItemIndex(2)->GetRectTransform();
    float before = row2->AnchoredPosition().y;
    row1->SetSizeDelta({400, 0});
    // Resizing the rect alone isn't reported to the layout; this call passes the new height on and
    // moves the rows below.
    list->OnItemSizeChanged(1);
    // Rows lie at negative y below the content's top, so moving up by 125 raises the value.
    EXPECT_FLOAT_EQ(row2->AnchoredPosition().y, before + 125.0f);
    // Row 1 starts at 145 and has no height now, but its gap of 20 stays: 145 + 0 + 20.
    EXPECT_FLOAT_EQ(list->Layout().Top(2), 165.0f);
}

TEST_F(RecyclingListViewTest, SetCountResetsTheScrollAndSizesApplyToUnseenRows) {
    Init(50);
    list->MovePanelToItemIndex(40, 0.0f);
    // The old offset of 40 × 145 = 5800 lies beyond the new content of 30 × 145 = 4350, so the
    // list goes back to the top.
    list->SetListItemCount(30);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0.0f);
    // Row 20 is out of sight and has no item, so its size goes straight into the layout: rows
    // before it take 2900, and it adds 300 + 20.
    list->SetItemSize(20, 300.0f, 20.0f);
    EXPECT_FLOAT_EQ(list->Layout().Top(21), 20 * 145.0f + 320.0f);
    EXPECT_EQ(TextOf(0), "row 0");
}

TEST_F(RecyclingListViewTest, DraggingTheContentScrollsTheList) {
    Init(50);
    asked.clear();
    // Drag upwards by 300 px: the content moves up and later rows come into view.
    EventSystem::ProcessPointer({270, 480}, PointerPhase::Down);
    // Screen y grows upwards, so going from 480 to 780 in two moves drags the content up by 300.
    EventSystem::ProcessPointer({270, 600}, PointerPhase::Move);
    EventSystem::ProcessPointer({270, 780}, PointerPhase::Move);
    EventSystem::ProcessPointer({270, 780}, PointerPhase::Up);
    Frames(1);
    // The viewport now shows 300 to 1300: row 8 starts at 1160 and is in sight, while row 0 ended
    // at 125.
    EXPECT_NEAR(list->ScrollOffset(), 300.0f, 1e-3);
    EXPECT_EQ(TextOf(8), "row 8");
    EXPECT_EQ(TextOf(0), "(hidden)");
}

}  // namespace
}  // namespace Engine
