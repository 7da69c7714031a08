/*
 * Tests the small Hubrin extension helpers: float comparison, range checks, weighted random picks,
 * removal from lists and replacing one axis of a vector. Value helpers run through tables of edge
 * cases without a runtime, while the random picks use the fixture. The weighted pick walks the
 * sequence against a drawn number and returns the value with its index, and the pop variant also
 * removes that element. Random results are judged by statistics or by bounds, not by fixed
 * sequences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>

#include "FrameworkFixture.h"
#include "engine/core/Random.h"
#include "extensions/FloatExtensions.h"
#include "extensions/IComparableExtensions.h"
#include "extensions/IEnumerableExtensions.h"
#include "extensions/IEquatableExtensions.h"
#include "extensions/IListExtensions.h"
#include "extensions/Vector2Extensions.h"

using namespace Hubrin::Extensions;

TEST(FloatExtensionsTest, ApproxUsesRelativeToleranceAndDenormalEpsilon) {
    EXPECT_EQ(FloatExtensions::Epsilon, std::numeric_limits<float>::denorm_min());
    struct Case {
        float value, other;
        bool expected;
    };
    // The tolerance grows with the values: near 1e6 a gap of 0.5 passes and 2 fails, so the
    // relative limit lies between 5e-7 and 2e-6. Around zero that would shrink to nothing, so a
    // floor of 8 * Epsilon applies, and a gap equal to it already fails. NaN equals nothing,
    // itself included.
    const Case cases[] = {
        {1.0f, 1.0000005f, true},
        {1.0f, 1.000002f, false},
        {0.0f, 1e-45f, true},
        {0.0f, 1e-30f, false},
        {0.0f, 0.0f, true},
        {0.0f, 7 * FloatExtensions::Epsilon, true},
        {0.0f, 8 * FloatExtensions::Epsilon, false},  // strict
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
        {-3.0f, 3.0f, false},
        {NAN, NAN, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatExtensions::Approx(c.value, c.other), c.expected) << c.value << " vs " << c.other;
        // Swapping the arguments must not change the answer, so the tolerance cannot depend on one
        // side alone.
        EXPECT_EQ(FloatExtensions::Approx(c.other, c.value), c.expected) << "symmetric " << c.value;
    }
}

TEST(IComparableExtensionsTest, IsBetweenBoundsAndFlags) {
    struct Case {
        float value, a, b;
        bool aInclusive, bInclusive, expected;
    };
    // The bounds may come in either order, and each flag belongs to its own argument, not to the
    // lower or upper end. With a = 10 exclusive and b = 0 inclusive, 10 is outside and 0 is
    // inside. When both bounds are 5, one exclusive flag is enough to shut out 5, and NaN is never
    // inside.
    const Case cases[] = {
        {5, 10, 0, true, true, true},    {5, 0, 10, true, true, true},    {10, 10, 0, false, true, false},
        {0, 10, 0, false, true, true},   {10, 0, 10, true, false, false}, {0, 0, 10, false, true, false},
        {0, 0, 10, true, true, true},    {11, 0, 10, true, true, false},  {-1, 0, 10, true, true, false},
        {NAN, 0, 10, true, true, false}, {5, 5, 5, true, true, true},     {5, 5, 5, false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IComparableExtensions::IsBetween(c.value, c.a, c.b, c.aInclusive, c.bInclusive), c.expected)
            << c.value << " in " << c.a << ".." << c.b << " flags " << c.aInclusive << c.bInclusive;
    EXPECT_TRUE(IComparableExtensions::IsBetween(2, 1, 3));
    EXPECT_TRUE(IEquatableExtensions::EqualsToAny(3, {1, 2, 3}));
    EXPECT_FALSE(IEquatableExtensions::EqualsToAny(3, {}));
}

class WeightedPickTest : public FrameworkFixture {};

TEST_F(WeightedPickTest, ChancesFollowTheWeights) {
    // A fixed seed makes the draws repeat, so the statistical checks below give the same result on
    // each run.
    Engine::Random::InitState(99);
    const std::vector<float> weights = {1, 0, 3};
    std::vector<int> hits(3, 0);
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        const auto [value, index] = IEnumerableExtensions::GetRandomWithProbability(weights, [](float w) { return w; });
        EXPECT_EQ(value, weights[static_cast<size_t>(index)]);
        ++hits[static_cast<size_t>(index)];
    }
    EXPECT_EQ(hits[1], 0);
    // The weights 1, 0 and 3 add up to 4, giving chances of 0.25, 0 and 0.75. The margin is four
    // standard deviations: sqrt(40000 * 0.25 * 0.75) is about 87, so about 346 hits either way
    // around 10000.
    EXPECT_NEAR(hits[0], kDraws * 0.25, 4 * std::sqrt(kDraws * 0.25 * 0.75));
    EXPECT_NEAR(hits[2], kDraws * 0.75, 4 * std::sqrt(kDraws * 0.25 * 0.75));

    // With a total of zero there is nothing to weigh and the first element is chosen. A std::list
    // also shows that the helper needs no random access.
    const std::list<int> zeros = {0, 0, 0};
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(IEnumerableExtensions::GetRandomWithProbability(zeros, [](int w) { return w; }).second, 0);

    // Written as try and catch so that the message can be compared too; ADD_FAILURE reports the
    // case where nothing is thrown.
    try {
        IEnumerableExtensions::GetRandomWithProbability(std::vector<int>{}, [](int w) { return w; });
        ADD_FAILURE() << "no error on an empty sequence";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Enumerable count must be greater than zero");
    }
}

TEST_F(WeightedPickTest, GivenSumAndSelectorCalls) {
    // A given sum smaller than the weights' stops the walk early; larger falls through to the last.
    const std::vector<float> weights = {1, 1};
    // A draw of at most 0.5 ends within the first weight of 1, so the index is 0 each time. A draw
    // of up to 10 can pass the real total of 2, and the result must still be a valid index.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(IEnumerableExtensions::GetRandomWithProbability(
                      weights, [](float w) { return w; }, 0.5f)
                      .second,
                  0);
        EXPECT_LE(IEnumerableExtensions::GetRandomWithProbability(
                      weights, [](float w) { return w; }, 10.0f)
                      .second,
                  1);
    }
    int calls = 0;
    IEnumerableExtensions::GetRandomWithProbability(
        weights,
        [&](float w) {
            ++calls;
            return w;
        },
        2.0f);
    // Two weights allow at most two calls, fewer if the walk stops at the first. Adding up the sum
    // would have cost two more.
    EXPECT_LE(calls, 2) << "with a sum given the selector runs only during the walk";
}

TEST_F(WeightedPickTest, PopRemovesThePickKeepingOrder) {
    std::vector<std::string> list = {"a", "b", "c"};
    const auto [value, index] =
        IListExtensions::PopRandomWithProbability(list, [](const std::string&) { return 1.0f; });
    ASSERT_EQ(list.size(), 2u);
    std::vector<std::string> expected = {"a", "b", "c"};
    EXPECT_EQ(expected[static_cast<size_t>(index)], value);
    // The returned index is the position before the removal, so erasing it from an untouched copy
    // must give the same list, order included.
    expected.erase(expected.begin() + index);
    EXPECT_EQ(list, expected);

    std::vector<int> empty;
    EXPECT_THROW(IListExtensions::PopRandomWithProbability(empty, [](int) { return 1.0f; }), std::invalid_argument);
    EXPECT_TRUE(empty.empty());
    std::vector<int> three = {1, 2, 3};
    EXPECT_EQ(IListExtensions::Pop(three, 1), 2);
    EXPECT_EQ(three, (std::vector<int>{1, 3}));
    // After the first pop two elements remain, so index 2 is one past the end.
    EXPECT_THROW(IListExtensions::Pop(three, 2), std::out_of_range);
}

TEST(Vector2ExtensionsTest, WithReplacesOneAxis) {
    const Engine::Vector2 v{1, 2};
    EXPECT_EQ(Vector2Extensions::WithX(v, 5), Engine::Vector2(5, 2));
    EXPECT_EQ(Vector2Extensions::WithY(v, 5), Engine::Vector2(1, 5));
    // Index 0 stands for x and 1 for y. The source vector is const, so the change shows only in
    // the returned value; other indices throw, as checked below.
    EXPECT_EQ(Vector2Extensions::With(v, 0, 9), Engine::Vector2(9, 2));
    EXPECT_EQ(Vector2Extensions::With(v, 1, 9), Engine::Vector2(1, 9));
    try {
        Vector2Extensions::With(v, 2, 0);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid Vector2 index!");
    }
}
