/*
 * Exercises helpers for collections, weighted picks, enums, numbers and text, mostly at their
 * edges: null or empty input, bad indexes, null elements and malformed text. Some helpers answer
 * such input with false, -1 or an empty result, others throw, and the tests fix which does which.
 * Tests that measure chances seed the engine's generator first, so their counts repeat from run to
 * run.
 */
#include "Plugins/KQ/Runtime/Expansion_Collections.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "FrameworkFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

using namespace KQ;
using namespace KQ::Expansion;

class ExpansionCollectionsTest : public FrameworkFixture {};

TEST_F(ExpansionCollectionsTest, GuardsOnIndex) {
    int a = 1, b = 2;
    // The null in the middle makes index 1 in range yet not usable, which IsOnIndex reports as
    // false.
    const std::vector<int*> list = {&a, nullptr, &b};
    struct Case {
        const std::vector<int*>* list;
        int index;
        bool expected;
    };
    const Case cases[] = {
        {&list, -1, false}, {&list, 3, false}, {nullptr, 0, false},
        {&list, 1, false},  {&list, 0, true},  {&list, 2, true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOnIndex(c.list, c.index), c.expected) << c.index;

    // Starts non-null, so the check below shows that a failed call clears the output.
    int* out = &a;
    EXPECT_FALSE(IsOnIndex(&list, 1, out));
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(IsOnIndex(list, 2, out));
    EXPECT_EQ(out, &b);
    const std::vector<int> values = {0};
    // Starts at 9, so the final 0 shows that the element was written. A stored 0 counts as
    // present; it is not treated like a null pointer.
    int v = 9;
    EXPECT_TRUE(IsOnIndex(values, 0, v));
    EXPECT_FALSE(IsOnIndex(values, 1, v));
    EXPECT_EQ(v, 0);

    EXPECT_TRUE(IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(IsNullOrEmpty(values));
}

TEST_F(ExpansionCollectionsTest, CheckNoEmptyTellsDestroyedFromNull) {
    auto& object = Engine::SceneObject::Create("gone");
    // Taken before the object is destroyed, so it ends up referring to a dead object, which is not
    // the same as an empty handle.
    Engine::Handle<Engine::SceneObject> handle(&object);
    Runtime().DestroyImmediate(object);
    ASSERT_FALSE(handle.IsAlive());

    int calls = 0;
    CheckNoEmpty(handle, [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 0) << "the value form skips a destroyed engine object";

    int x = 5;
    CheckNoEmpty(&x, [&](int* p) { calls += *p; });
    EXPECT_EQ(calls, 5);
    CheckNoEmpty(static_cast<int*>(nullptr), [&](int*) { ++calls; });
    EXPECT_EQ(calls, 5);

    const std::vector<int*> list = {&x, nullptr, &x};
    calls = 0;
    CheckNoEmpty(list, [&](int* p) { calls += *p; });
    // The null element is skipped: 5 + 5.
    EXPECT_EQ(calls, 10);
    calls = 0;
    // Index 1 holds null and index 3 is past the end, so only the call for index 2 reaches its
    // callback.
    CheckNoEmpty(list, 1, [&](int*) { ++calls; });
    CheckNoEmpty(list, 3, [&](int*) { ++calls; });
    CheckNoEmpty(list, 2, [&](int*) { calls += 100; });
    EXPECT_EQ(calls, 100);
    std::function<void(int*)> none;
    CheckNoEmpty(list, none);  // no call: nothing happens

    // The sequence form checks only for null: a destroyed object still referenced is offered.
    const std::list<Engine::Handle<Engine::SceneObject>> sequence = {handle, Engine::Handle<Engine::SceneObject>()};
    calls = 0;
    CheckNoEmpty(sequence, [&](const auto&) { ++calls; });
    // The dead handle is offered and the empty one is not, so a callback given to this form has to
    // test IsAlive itself.
    EXPECT_EQ(calls, 1);
}

TEST_F(ExpansionCollectionsTest, IntegerRandomWeightChances) {
    EXPECT_EQ(RandomWeight(std::vector<int>{}), -1);
    struct Case {
        std::vector<int> weights;
        std::vector<double> chances;
    };
    // These chances are those of a whole number drawn from 0 to the total, both included, which
    // picks the first index whose running sum reaches it. For {1, 2, 3} there are seven outcomes:
    // 0-1, 2-3 and 4-6. The first index thus gains one outcome, and a leading zero weight can
    // still be picked, once in six for {0, 5}.
    const Case cases[] = {
        {{0, 5}, {1.0 / 6, 5.0 / 6}},
        {{3, 0}, {1.0, 0.0}},
        {{1, 2, 3}, {2.0 / 7, 2.0 / 7, 3.0 / 7}},
    };
    constexpr int kDraws = 60000;
    for (const auto& c : cases) {
        // Seeded again for each case, so its counts do not depend on the cases before it.
        Engine::Random::InitState(7);
        std::vector<int> hits(c.weights.size(), 0);
        for (int i = 0; i < kDraws; ++i) {
            const int pick = RandomWeight(c.weights);
            ASSERT_GE(pick, 0);
            ++hits[static_cast<size_t>(pick)];
        }
        for (size_t i = 0; i < hits.size(); ++i) {
            // Four standard deviations of a binomial count.
            const double p = c.chances[i];
            // For a chance of 2/7 this allows about 444 either way around 17143. The added 1
            // leaves some slack where the chance is 0 or 1 and the deviation is zero.
            const double tolerance = 4 * std::sqrt(kDraws * p * (1 - p)) + 1;
            EXPECT_NEAR(hits[i], kDraws * p, tolerance) << "weights index " << i;
        }
    }
    // The total must fit in an int; it throws instead of wrapping.
    EXPECT_THROW(RandomWeight(std::vector<int>{INT32_MAX, 1}), OverflowException);
    // A negative total picks nothing and gives -1, like an empty list.
    EXPECT_EQ(RandomWeight(std::vector<int>{-1}), -1);
    const std::list<int> sequence = {0, 0, 4};
    // Index 1 adds nothing to a running sum that index 0 has already reached, so no draw can land
    // on it.
    for (int i = 0; i < 100; ++i) EXPECT_NE(RandomWeight(sequence), 1);
}

TEST_F(ExpansionCollectionsTest, FloatRandomWeight) {
    // With a zero total the float form settles on the first index, not on -1.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomWeight(std::vector<float>{0.0f, 0.0f}), 0);
    EXPECT_EQ(RandomWeight(std::vector<float>{}), -1);
    Engine::Random::InitState(3);
    int second = 0;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) second += RandomWeight(std::vector<float>{1.0f, 3.0f}) == 1;
    // The float form has no extra outcome for the first index: the chance is 3 / (1 + 3), so about
    // 30000 hits, give or take 346.
    EXPECT_NEAR(second, kDraws * 0.75, 4 * std::sqrt(kDraws * 0.75 * 0.25));
}

TEST_F(ExpansionCollectionsTest, GetRandomAndFindIndex) {
    std::vector<int> empty;
    EXPECT_THROW(GetRandom(empty), std::out_of_range);
    std::vector<int> list = {4, 5, 6};
    for (int i = 0; i < 50; ++i) {
        const int v = GetRandom(list);
        EXPECT_TRUE(v >= 4 && v <= 6);
    }
    // The predicate accepts any value, so -1 can only come from the null list.
    EXPECT_EQ(FindIndex(static_cast<const std::vector<int>*>(nullptr), [](int) { return true; }), -1);
    EXPECT_EQ(FindIndex(list, [](int v) { return v > 4; }), 1);
    EXPECT_EQ(FindIndex(list, [](int v) { return v > 6; }), -1);
    // The list has elements, so the empty function really is called, and the standard exception
    // comes through.
    std::function<bool(int)> absent;
    EXPECT_THROW(FindIndex(list, absent), std::bad_function_call);
}

TEST_F(ExpansionCollectionsTest, SyncListReplacesAddsAndTrims) {
    std::vector<std::string> views = {"a", "b", "c", "d"};
    std::vector<int> replaced;
    // One target against four views: the first view is rewritten, the other three are trimmed, and
    // the add callback must stay silent.
    SyncList<std::string, int>(
        views, {10},
        [&](std::string& own, const int& target) {
            own = std::to_string(target);
            replaced.push_back(target);
        },
        [&](const int&) { FAIL() << "nothing to add"; });
    EXPECT_EQ(replaced, std::vector<int>{10});
    EXPECT_EQ(views, std::vector<std::string>{"10"});

    std::vector<std::string> fresh;
    std::vector<int> added;
    // With no views to rewrite, the replace callback may be null. The add callback stores the new
    // view itself, and the final size of 3 shows that SyncList does not store a second one.
    SyncList<std::string, int>(fresh, {1, 2, 3}, nullptr, [&](const int& target) {
        added.push_back(target);
        fresh.push_back(std::to_string(target));
    });
    EXPECT_EQ(added, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(fresh.size(), 3u);
}

TEST_F(ExpansionCollectionsTest, ListsAndText) {
    EXPECT_EQ(ListToString(std::vector<int>{1, 2, 3}, '-'), "1-2-3");
    EXPECT_EQ(ListToString(std::vector<int>{}, '-'), "");
    EXPECT_EQ(ListToString(static_cast<const std::vector<int>*>(nullptr), ','), "");
    int x = 1;
    // A null list gives empty text, but a null element inside a list is refused.
    EXPECT_THROW(ListToString(std::vector<int*>{&x, nullptr}, ','), std::invalid_argument);

    // Empty pieces are kept, so the middle one fails to parse as an int, while the string version
    // below returns it as "". Wholly empty text gives no pieces at all for int.
    EXPECT_THROW(StringToList<int>("1,,2", ','), FormatException);
    EXPECT_TRUE(StringToList<int>("", ',').empty());
    EXPECT_EQ(StringToList<std::string>("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StringToArray<int>(" 1, 2,3 ", ','), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(StringToArray<bool>("true|False", '|'), (std::vector<bool>{true, false}));
    // The separator is one UTF-16 unit but takes three bytes in the UTF-8 text, so the split has
    // to consume all three.
    EXPECT_EQ(StringToList<std::string>("x\xE3\x80\x81y", u'\u3001'), (std::vector<std::string>{"x", "y"}));

    std::vector<int> list = {1, 2};
    int sum = 0;
    // The view refers to the list instead of copying it, so the list must outlive it. Each walk
    // must fetch its iterators afresh, as push_back may move the elements: the walks add 3, then
    // 6.
    auto view = ToIEnumerable(list);
    for (int v : view) sum += v;
    list.push_back(3);
    for (int v : view) sum += v;  // walked again, with the new element
    EXPECT_EQ(sum, 3 + 6);
}

enum class Sample : std::int8_t { Minus = -1, Zero = 0, Two = 2 };
// Supplies the members that ToEnumList returns, and must be declared before anything instantiates
// the template for Sample. The order here is neither signed nor unsigned, so the test shows that a
// sort takes place.
template <>
struct KQ::Expansion::EnumMembers<Sample> {
    static constexpr std::array Members{Sample::Minus, Sample::Two, Sample::Zero};
};

TEST_F(ExpansionCollectionsTest, EnumListIsOrderedAsUnsigned) {
    // Minus is -1, whose eight bits read as 255 when unsigned, so it sorts after Two.
    EXPECT_EQ(ToEnumList(Sample::Two), (std::vector<Sample>{Sample::Zero, Sample::Two, Sample::Minus}));
}

TEST_F(ExpansionCollectionsTest, NumbersAsText) {
    struct Case {
        int self, ratio;
        bool isResult;
        const char* type;
        int expected;
    };
    // The flag chooses between self plus its percentage and the percentage alone: 250 at 10 gives
    // 275 when true. The letter picks the rounding: "f" down, "c" up, "r" to nearest with ties to
    // even, so 2.5 becomes 2 and 3.5 becomes 4. Down means toward negative infinity, so -2.5
    // becomes -3. An unknown letter gives -1, which a real result could also be.
    const Case cases[] = {
        {250, 10, true, "f", 275}, {5, 50, false, "r", 2},  {5, 50, false, "c", 3},   {7, 50, false, "r", 4},
        {5, 50, false, "f", 2},    {5, 50, false, "x", -1}, {-5, 50, false, "f", -3}, {100, 0, true, "c", 100},
        {3, 33, true, "c", 4},     {1, 50, true, "r", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetRatioResult(c.self, c.ratio, c.isResult, c.type), c.expected)
            << c.self << " " << c.ratio << " " << c.type;
    // Getting 275 and not 25 shows that the flag counts as true when left out.
    EXPECT_EQ(GetRatioResult(250, 10), 275);

    EXPECT_EQ(GetPlusString(5), "+5");
    EXPECT_EQ(GetPlusString(0), "0");
    EXPECT_EQ(GetPlusString(-3), "-3");
    // Zero is grouped with the negatives, so no case here returns 0.
    EXPECT_EQ(GetSymbol(0), -1);
    EXPECT_EQ(GetSymbol(0.5), -1);  // rounds to 0
    EXPECT_EQ(GetSymbol(1.5f), 1);
    EXPECT_EQ(GetSymbol(-7), -1);
    EXPECT_EQ(GetSymbol(std::uint8_t{3}), 1);
}

TEST_F(ExpansionCollectionsTest, Strings) {
    EXPECT_EQ(ToUpperFirst("a"), "A");
    EXPECT_EQ(ToUpperFirst(""), "");
    EXPECT_EQ(ToUpperFirst("hello World"), "Hello World");
    EXPECT_EQ(ToLowerFirst("ABC"), "aBC");
    // The first character takes two bytes and must be changed as one; the same letter at the end
    // stays lower case.
    EXPECT_EQ(ToUpperFirst("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9");  // été -> Été

    struct Case {
        const char* self;
        const char* target;
        bool expected;
    };
    // The target must open the text and be followed by nothing, by digits, or by an underscore and
    // digits. A bare underscore or a letter after it is refused.
    const Case cases[] = {
        {"Item_12", "Item", true}, {"Item12", "Item", true}, {"ItemA", "Item", false}, {"XItem_1", "Item", false},
        {"Item_", "Item", false},  {"Item", "Item", true},   {"Other", "Item", false}, {"a.b", "a.b", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsStartWith(c.self, c.target), c.expected) << c.self << " / " << c.target;

    EXPECT_EQ(Format("{0}-{1}", 1, "x"), "1-x");
    // d3 pads with zeros to three digits, a positive width aligns right, a negative one aligns
    // left, and doubled braces print a single brace.
    EXPECT_EQ(Format("{0:d3}|{1,4}|{1,-4}|{{}}", 7, "ab"), "007|  ab|ab  |{}");
    // The double nearest to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    EXPECT_EQ(Format("{0:f2} {1:n0}", 1.005, 1234567), "1.00 1,234,567");
    // An index with no matching argument and an unclosed brace are both format errors.
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("{0", 1), FormatException);
}
