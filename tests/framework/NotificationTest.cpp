/*
 * Checks a tree of notification nodes addressed by paths that begin at "root". Setting a value on
 * a node updates its parents up to the root, which add up the positive numbers of their children
 * and take over the message of the most important active one. Listeners are then told about the
 * change. Find creates what is missing, so the tests build their trees just by naming paths.
 */
#include "Plugins/KQ/Runtime/Manager_Notificaion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plugins/KQ/Runtime/Exceptions.h"

using namespace KQ;

TEST(NotificationTest, FindCreatesMissingAncestorsOnce) {
    Manager_Notificaion badges;
    // Creates "root/a" on the way, so the next Find returns that same node and the root keeps a
    // single child.
    Notification& b = badges.Find("root/a/b");
    Notification& a = badges.Find("root/a");
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.Parent(), &badges.Root());
    EXPECT_EQ(b.Key(), "b");
    EXPECT_EQ(b.Path(), "root/a/b");
    EXPECT_EQ(&badges.Find("root/a/b"), &b);
    ASSERT_EQ(badges.Root().Children().size(), 1u);
    // The path is not tidied up: the doubled slash makes it a different text and so a different
    // node.
    EXPECT_NE(&badges.Find("root//a"), &a) << "paths compare as whole texts";
    EXPECT_THROW(badges.Find("shop"), ArgumentException);
}

TEST(NotificationTest, ParentsSumThePositiveCountsOfTheirChildren) {
    struct Case {
        std::vector<int> children;
        int parent;
    };
    // Negative counts are left out, not subtracted: 3, -2 and 0 give 3, and -1 with 0 gives 0.
    const Case cases[] = {{{3, -2, 0}, 3}, {{1, 2, 4}, 7}, {{-1, 0}, 0}};
    for (const Case& c : cases) {
        Manager_Notificaion badges;
        for (std::size_t i = 0; i < c.children.size(); ++i)
            badges.Find("root/p/c" + std::to_string(i)).SetValue(c.children[i]);
        EXPECT_EQ(badges.Find("root/p").Number(), c.parent);
        EXPECT_EQ(badges.Root().Number(), c.parent);
    }
    Manager_Notificaion badges;
    badges.Find("root/p/x").SetValue(3);
    badges.Find("root/p/y").SetValue(2);
    // A new value replaces the old one, so the parent falls from 5 to 2.
    badges.Find("root/p/x").SetValue(0);
    EXPECT_EQ(badges.Find("root/p").Number(), 2);
    // The bool form counts as 1 or 0, replacing the 2 set before.
    badges.Find("root/p/y").SetValue(true);
    EXPECT_EQ(badges.Find("root/p/y").Number(), 1);
    badges.Find("root/p/y").SetValue(false);
    EXPECT_EQ(badges.Root().Number(), 0);
    EXPECT_FALSE(badges.Root().HasValue());
}

TEST(NotificationTest, ListenersHearTheChangeFromTheRootDownOncePerNode) {
    Manager_Notificaion badges;
    Notification& leaf = badges.Find("root/shop/daily");
    std::vector<std::string> heard;
    // One change must reach each node once, with the parents already holding the new sum when
    // their listeners run.
    for (Notification* n : {&badges.Root(), &badges.Find("root/shop"), &leaf})
        n->AddOnUpdateValue(
            [&heard](Notification& node) { heard.push_back(node.Key() + "=" + std::to_string(node.Number())); });
    leaf.SetValue(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"root=4", "shop=4", "daily=4"}));
}

TEST(NotificationTest, AParentTakesTheMessageOfItsMostImportantActiveChild) {
    Manager_Notificaion badges;
    Notification& a = badges.Find("root/tab/a").SetMessage(NotificationType::redTag, "A", 2);
    Notification& b = badges.Find("root/tab/b").SetMessage(NotificationType::greenTag, "B", 5);
    Notification& tab = badges.Find("root/tab");
    a.SetValue(1);
    b.SetValue(1);
    // "B" wins with order 5 against 2. The parent takes the type and text but stores order 0, and
    // the root takes the same message from the parent in turn.
    EXPECT_EQ(tab.Message(), NotificationMessage(NotificationType::greenTag, "B", 0));
    EXPECT_EQ(badges.Root().Message(), NotificationMessage(NotificationType::greenTag, "B", 0));
    // A child at 0 no longer competes, so the parent falls back to "A" although its order is
    // lower.
    b.SetValue(0);
    EXPECT_EQ(tab.Message(), NotificationMessage(NotificationType::redTag, "A", 0));
    a.SetValue(0);
    EXPECT_EQ(tab.Message(), NotificationMessage(NotificationType::redTag, "A", 0)) << "kept when no child is active";

    // The parent keeps its own message from here on, while its number still follows the children.
    tab.SetMessage(NotificationType::red, "", -1);  // a negative order never takes over
    b.SetValue(3);
    EXPECT_EQ(tab.Message(), NotificationMessage(NotificationType::red, "", -1));
    EXPECT_EQ(tab.Number(), 3);
}

TEST(NotificationTest, RemovedListenersAreNotCalled) {
    Manager_Notificaion badges;
    Notification& node = badges.Find("root/x");
    int calls = 0;
    // Kept in a variable so that the removal can name the same listener that was added.
    Notification::Listener listener = [&calls](Notification&) { ++calls; };
    node.AddOnUpdateValue(listener);
    node.RemoveOnUpdateValue(listener);
    node.SetValue(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node.ListenerCount(), 0);
}
