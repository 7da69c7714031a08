/*
 * Tests the id generator for unique, strictly rising ids under two threads, for the time and
 * generator id packed into each id, and for refusing settings that do not fit.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>

#include "OutsideTest.h"
#include "engine/outside/IdGenerator.h"

namespace Outside::Testing {
namespace {

class IdGeneratorTest : public OutsideTest {};

TEST_F(IdGeneratorTest, StrictlyIncreasingOverAHundredThousandIdsFromTwoThreads) {
    IdGenerator generator(0);
    constexpr int kPerThread = 50000;
    // Each thread fills its own vector, so the generator is the one object they share while
    // running.
    std::vector<std::int64_t> a, b;
    a.reserve(kPerThread);
    b.reserve(kPerThread);
    std::thread ta([&] {
        for (int i = 0; i < kPerThread; ++i) a.push_back(generator.CreateId());
    });
    std::thread tb([&] {
        for (int i = 0; i < kPerThread; ++i) b.push_back(generator.CreateId());
    });
    ta.join();
    tb.join();
    // adjacent_find with greater_equal looks for a neighbour pair whose left id is not smaller,
    // such as 5, 5 or 7, 6. Reaching the end means strictly increasing.
    EXPECT_TRUE(std::adjacent_find(a.begin(), a.end(), std::greater_equal<>()) == a.end());
    EXPECT_TRUE(std::adjacent_find(b.begin(), b.end(), std::greater_equal<>()) == b.end());
    std::set<std::int64_t> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    EXPECT_EQ(all.size(), 2u * kPerThread) << "no id twice across the threads";
    // And one thread after both: above every earlier id.
    EXPECT_GT(generator.CreateId(), *all.rbegin());
}

TEST_F(IdGeneratorTest, IdsCarryTheTimeAndTheGeneratorId) {
    IdGenerator generator(5);
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::int64_t id = generator.CreateId();
    EXPECT_GT(id, 0);
    EXPECT_EQ(generator.GeneratorIdOf(id), 5);
    // The clock is read before the id is made, so one second of slack allows for a slow run.
    EXPECT_NEAR(static_cast<double>(generator.UnixMsOf(id)), static_cast<double>(now), 1000.0);
    const std::int64_t next = generator.CreateId();
    // The step of one holds just within the same timestamp; if the clock moved on between the
    // calls, there is nothing to compare.
    if (generator.TimestampOf(next) == generator.TimestampOf(id)) {
        EXPECT_EQ(generator.SequenceOf(next), generator.SequenceOf(id) + 1);
    }
}

TEST_F(IdGeneratorTest, RejectsAGeneratorIdThatDoesNotFit) {
    EXPECT_THROW(IdGenerator(1024), std::invalid_argument);
    EXPECT_THROW(IdGenerator(-1), std::invalid_argument);
    // Generator id 0 is accepted with the default options, so here it is the options that are
    // refused.
    EXPECT_THROW(IdGenerator(0, IdGeneratorOptions{0, 40, 10, 12}), std::invalid_argument);
    EXPECT_NO_THROW(IdGenerator(1023));
}

}  // namespace
}  // namespace Outside::Testing
