/*
 * Checks a map that is searched by key or by value and keeps both unique. Additions and removals
 * must change the two directions together, and a refused call must change neither. Refusals and
 * failed lookups throw ArgumentException, and the message tells which side was at fault.
 */
#include "Plugins/KQ/Runtime/Dictionary_Bidirectional.h"

#include <gtest/gtest.h>

#include <string>

using KQ::ArgumentException;
using KQ::Dictionary_Bidirectional;

namespace {
// Returns the exception's text, or a marker when nothing was thrown, so one comparison checks both
// that the call failed and why. Exceptions of other types pass through and fail the test.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ArgumentException& e) {
        return e.what();
    }
    return "(no error)";
}
}  // namespace

TEST(DictionaryBidirectionalTest, RefusalsNameTheClashAndLeaveTheMapsAlone) {
    struct Case {
        int key;
        std::string value;
        const char* message;
    };
    const Case cases[] = {
        {2, "a", "[Dictionary_Bidirectional]:已经添加了具有相同值的项。"},
        {1, "b", "[Dictionary_Bidirectional]:已经添加了具有相同键的项。"},
        {1, "a", "[Dictionary_Bidirectional]:已经添加了具有相同键的项。"},  // the key is tested first
    };
    for (const Case& c : cases) {
        Dictionary_Bidirectional<int, std::string> map;
        map.Add(1, "a");
        EXPECT_EQ(MessageOf([&] { map.Add(c.key, c.value); }), c.message) << c.key << c.value;
        EXPECT_EQ(map.Count(), 1);
        // The half that did not clash must not be left behind: refusing {2, "a"} may not leave key
        // 2, and refusing {1, "b"} may not leave "b".
        EXPECT_FALSE(map.ContainsValue("b"));
        EXPECT_FALSE(map.ContainsKey(2));
    }
}

TEST(DictionaryBidirectionalTest, LookupsEitherWayAndFailedLookupsThrow) {
    Dictionary_Bidirectional<int, std::string> map;
    map.Add(1, "a");
    int key = 0;
    EXPECT_TRUE(map.TryGetKey("a", key));
    EXPECT_EQ(key, 1);
    std::string value;
    EXPECT_TRUE(map.TryGetValue(1, value));
    EXPECT_EQ(value, "a");
    // A miss throws instead of returning false; ContainsKey and ContainsValue are the calls that
    // answer without throwing.
    EXPECT_EQ(MessageOf([&] { map.TryGetValue(2, value); }), "[Dictionary_Bidirectional]:未找到对应键");
    EXPECT_EQ(MessageOf([&] { map.TryGetKey("z", key); }), "[Dictionary_Bidirectional]:未找到对应值");
}

TEST(DictionaryBidirectionalTest, RemovalsClearBothDirections) {
    Dictionary_Bidirectional<int, std::string> map;
    map.Add(1, "a");
    map.Add(2, "b");
    EXPECT_TRUE(map.Remove(1));
    EXPECT_FALSE(map.ContainsValue("a"));
    // Removing an absent entry returns false and does not throw, unlike a failed lookup.
    EXPECT_FALSE(map.Remove(1));
    EXPECT_TRUE(map.RemoveByValue("b"));
    EXPECT_FALSE(map.ContainsKey(2));
    EXPECT_FALSE(map.RemoveByValue("b"));
    EXPECT_EQ(map.Count(), 0);
    map.Add(1, "b");  // both freed for reuse
    EXPECT_EQ(map.Count(), 1);
}

TEST(DictionaryBidirectionalTest, TraversalVisitsNothing) {
    Dictionary_Bidirectional<int, std::string> map;
    map.Add(1, "a");
    map.Add(2, "b");
    // The enumerator ends at once although the map holds two entries, so a loop over it would run
    // no iterations.
    auto it = map.GetEnumerator();
    EXPECT_FALSE(it.MoveNext());
    EXPECT_THROW(it.Reset(), KQ::NotSupportedException);
}
