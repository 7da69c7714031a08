/*
 * Pins down the random generator's contract: reseeding repeats a mixed float and integer sequence
 * exactly, and float ranges may reach max while integer ranges stop below it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

using Engine::Random;

TEST(RandomTest, SeedRepeatsTheSequence) {
    Random::InitState(7);
    // The braces evaluate left to right, so Value() draws before Range(); the replay must draw in
    // the same order.
    std::vector<float> first{Random::Value(), Random::Range(0.0f, 10.0f)};
    int firstInt = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(first[0], Random::Value());
    EXPECT_EQ(first[1], Random::Range(0.0f, 10.0f));
    EXPECT_EQ(firstInt, Random::Range(0, 1000));
}

TEST(RandomTest, RangesKeepTheirEnds) {
    Random::InitState(1);
    bool sawMax = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "the integer range excludes max";
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        sawMax = sawMax || v == 5;
    }
    EXPECT_TRUE(sawMax);
    // A reversed range yields its first argument: (5, 2) gives 5.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}
