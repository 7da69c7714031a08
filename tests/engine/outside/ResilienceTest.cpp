#include <gmock/gmock.h>

#include <stdexcept>

#include "OutsideTest.h"
#include "engine/outside/CircuitBreaker.h"
#include "engine/outside/RetryForever.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class ResilienceTest : public OutsideTest {
protected:
    static void Fail() { throw std::runtime_error("rpc failed"); }
    static void Succeed() {}
};

TEST_F(ResilienceTest, BreakerOpensAfterThreeFailuresAndStaysOpenForFiveSeconds) {
    std::vector<std::string> events;
    CircuitBreaker breaker(
        3, 5.0, [&](std::exception_ptr, double s) { events.push_back("break " + std::to_string(int(s))); },
        [&] { events.push_back("reset"); }, [&] { events.push_back("half-open"); });
    EXPECT_THROW(breaker.Execute(Fail), std::runtime_error);
    breaker.Execute(Succeed);  // a success in between resets the count
    for (int i = 0; i < 3; ++i) EXPECT_THROW(breaker.Execute(Fail), std::runtime_error);
    EXPECT_EQ(breaker.State(), CircuitState::Open);
    int ran = 0;
    RunFor(4.9);
    EXPECT_THROW(breaker.Execute([&] { ++ran; }), BrokenCircuitException);
    EXPECT_EQ(ran, 0);
    RunFor(0.15);
    EXPECT_EQ(breaker.State(), CircuitState::HalfOpen);
    breaker.Execute([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(breaker.State(), CircuitState::Closed);
    EXPECT_THAT(events, ElementsAre("break 5", "half-open", "reset"));
}

TEST_F(ResilienceTest, AFailedTrialOpensTheCircuitAgain) {
    int breaks = 0;
    CircuitBreaker breaker(3, 5.0, [&](std::exception_ptr, double) { ++breaks; });
    for (int i = 0; i < 3; ++i) EXPECT_THROW(breaker.Execute(Fail), std::runtime_error);
    RunFor(5.05);
    EXPECT_THROW(breaker.Execute(Fail), std::runtime_error);
    EXPECT_EQ(breaker.State(), CircuitState::Open);
    EXPECT_EQ(breaks, 2);
}

TEST_F(ResilienceTest, RetriesForeverWithThePauseUntilSuccess) {
    int attempts = 0;
    std::vector<int> retries;
    std::optional<PolicyResult> result;
    RetryForever retry(3.0, [&](std::exception_ptr, int count, const PolicyContext& c) {
        EXPECT_EQ(c.OperationKey, "RetryContext");
        retries.push_back(count);
    });
    CancellationSource source;
    retry.ExecuteAndCapture(
        [&](const PolicyContext&, const CancellationToken&) {
            if (++attempts < 4) Fail();
        },
        {"RetryContext", {}}, source.Token(), [&](const PolicyResult& r) { result = r; });
    EXPECT_EQ(attempts, 1) << "the first attempt runs at once";
    RunFor(2.9);
    EXPECT_EQ(attempts, 1);
    RunFor(0.2);
    EXPECT_EQ(attempts, 2);
    RunFor(6.1);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Succeeded);
    EXPECT_EQ(result->Attempts, 4);
    EXPECT_THAT(retries, ElementsAre(1, 2, 3));
}

TEST_F(ResilienceTest, CancellationEndsTheLoopDuringItsPause) {
    int attempts = 0;
    std::optional<PolicyResult> result;
    RetryForever retry(3.0);
    CancellationSource source;
    retry.ExecuteAndCapture([&](const PolicyContext&, const CancellationToken&) { ++attempts, Fail(); }, {},
                            source.Token(), [&](const PolicyResult& r) { result = r; });
    RunFor(1.0);
    source.Cancel();
    EXPECT_FALSE(result) << "ends on the main thread, at the next tick";
    Tick(1.0 / 60.0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Cancelled);
    EXPECT_FALSE(result->Succeeded);
    EXPECT_EQ(result->Attempts, 1);
    EXPECT_TRUE(result->FinalException);
    RunFor(10);
    EXPECT_EQ(attempts, 1);
}

TEST_F(ResilienceTest, RetryAroundTheBreakerFailsFastWhileOpen) {
    CircuitBreaker breaker(3, 5.0);
    int calls = 0;
    bool broken = false;
    RetryForever retry(3.0, [&](std::exception_ptr e, int, const PolicyContext&) {
        try {
            std::rethrow_exception(e);
        } catch (const BrokenCircuitException&) {
            broken = true;
        } catch (...) {
        }
    });
    CancellationSource source;
    retry.ExecuteAndCapture(
        [&](const PolicyContext&, const CancellationToken&) { breaker.Execute([&] { ++calls, Fail(); }); }, {},
        source.Token());
    RunFor(6.05);  // attempts at 0, 3 and 6 s: three calls, the circuit opens
    EXPECT_EQ(calls, 3);
    RunFor(3.0);  // attempt at 9 s meets the open circuit
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(broken);
    RunFor(3.0);  // attempt at 12 s: the break is over, a trial runs
    EXPECT_EQ(calls, 4);
    source.Cancel();
    Tick(1.0 / 60.0);
    EXPECT_EQ(Journal::Last("RetryForever", "Done")->Args[1], "cancelled");
}

}  // namespace
}  // namespace Outside::Testing
