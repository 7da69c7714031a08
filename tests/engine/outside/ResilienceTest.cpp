/*
 * Tests two failure policies on simulated time: a circuit breaker that refuses work for a while
 * after repeated failures, and a retry loop that pauses and tries again until success or
 * cancellation. Both come in a form that runs an action directly and one where the action reports
 * its outcome later through a completion. Time moves just when a test ticks, so attempts and break
 * ends fall at known moments, give or take a frame. One test nests the breaker inside the retry to
 * show how their timings combine.
 */
#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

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
    // The three callbacks are, in order, for opening, closing and the move to half-open.
    CircuitBreaker breaker(
        3, 5.0, [&](std::exception_ptr, double s) { events.push_back("break " + std::to_string(int(s))); },
        [&] { events.push_back("reset"); }, [&] { events.push_back("half-open"); });
    EXPECT_THROW(breaker.Execute(Fail), std::runtime_error);
    breaker.Execute(Succeed);  // a success in between resets the count
    // Three more failures are needed because the success cleared the first one. Had it still
    // counted, the circuit would have opened at the second failure of this loop.
    for (int i = 0; i < 3; ++i) EXPECT_THROW(breaker.Execute(Fail), std::runtime_error);
    EXPECT_EQ(breaker.State(), CircuitState::Open);
    int ran = 0;
    RunFor(4.9);
    // At 4.9 of 5 seconds the call is refused and the action is not run, so ran stays 0.
    EXPECT_THROW(breaker.Execute([&] { ++ran; }), BrokenCircuitException);
    EXPECT_EQ(ran, 0);
    // The clock is now at about 5.05 seconds, just past the break, with room for rounding in the
    // frame steps.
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
    // While half-open a single failure is enough to open the circuit again; the threshold of three
    // does not apply. The caller still gets the action's own exception, and the break callback
    // runs a second time.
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
            // Attempts 1 to 3 fail and the fourth succeeds, so with pauses of 3 seconds they fall
            // at about 0, 3, 6 and 9 seconds.
            if (++attempts < 4) Fail();
        },
        {"RetryContext", {}}, source.Token(), [&](const PolicyResult& r) { result = r; });
    EXPECT_EQ(attempts, 1) << "the first attempt runs at once";
    RunFor(2.9);
    EXPECT_EQ(attempts, 1);
    RunFor(0.2);
    EXPECT_EQ(attempts, 2);
    // The total is now 2.9 + 0.2 + 6.1 = 9.2 seconds, which leaves room for the small delay frame
    // steps add to each pause.
    RunFor(6.1);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Succeeded);
    EXPECT_EQ(result->Attempts, 4);
    // The callback counts failures from 1 and is not called for the attempt that succeeds.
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
    // One second into the three-second pause, Cancel just marks the source; the loop notices on a
    // tick and reports then, without waiting out the pause.
    source.Cancel();
    EXPECT_FALSE(result) << "ends on the main thread, at the next tick";
    Tick(1.0 / 60.0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Cancelled);
    EXPECT_FALSE(result->Succeeded);
    EXPECT_EQ(result->Attempts, 1);
    // A cancelled result still carries the exception of the last failed attempt.
    EXPECT_TRUE(result->FinalException);
    // Running well past the old due time shows that no retry was left scheduled.
    RunFor(10);
    EXPECT_EQ(attempts, 1);
}

TEST_F(ResilienceTest, RetryAroundTheBreakerFailsFastWhileOpen) {
    CircuitBreaker breaker(3, 5.0);
    int calls = 0;
    bool broken = false;
    RetryForever retry(3.0, [&](std::exception_ptr e, int, const PolicyContext&) {
        try {
            // Rethrowing is how the type behind an exception_ptr is found. The catch-all keeps the
            // ordinary failures from escaping the retry callback.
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
    // The circuit opened at 6 seconds for 5 seconds, so it refuses until 11: the attempt at 9 is
    // rejected without a call, the one at 12 is let through.
    RunFor(3.0);  // attempt at 12 s: the break is over, a trial runs
    EXPECT_EQ(calls, 4);
    // The trial failed too, so the loop would go on; cancelling is what ends it.
    source.Cancel();
    Tick(1.0 / 60.0);
    EXPECT_EQ(Journal::Last("RetryForever", "Done")->Args[1], "cancelled");
}

TEST_F(ResilienceTest, AsyncBreakerCountsOutcomesWhenTheyArrive) {
    std::vector<std::string> events;
    CircuitBreaker breaker(
        3, 5.0, [&](std::exception_ptr, double) { events.push_back("break"); }, [&] { events.push_back("reset"); },
        [&] { events.push_back("half-open"); });
    std::vector<CircuitBreaker::Completion> open;
    std::vector<std::exception_ptr> outcomes;
    // Completions are stored, not called, so each attempt stays pending until the test decides how
    // it ends.
    auto start = [&](CircuitBreaker::Completion complete) { open.push_back(std::move(complete)); };
    auto done = [&](std::exception_ptr e) { outcomes.push_back(e); };
    for (int i = 0; i < 3; ++i) breaker.ExecuteAsync(start, done);
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(breaker.State(), CircuitState::Closed) << "nothing is counted before it ends";
    const auto failure = std::make_exception_ptr(std::runtime_error("rpc failed"));
    // Calling a completion here appends to outcomes, not to open, so the vector being walked is
    // not changed.
    for (auto& complete : open) complete(failure);
    open[0](failure);  // a second report of one outcome is ignored
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(breaker.State(), CircuitState::Open);

    // The refusal reaches done at once as an exception, raising outcomes from 3 to 4 without start
    // being called.
    breaker.ExecuteAsync(start, done);
    EXPECT_EQ(open.size(), 3u) << "an open circuit starts nothing";
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_THROW(std::rethrow_exception(outcomes.back()), BrokenCircuitException);

    RunFor(5.05);
    breaker.ExecuteAsync(start, done);
    // The first of these two calls became the trial and is still pending, so this one does not
    // start.
    breaker.ExecuteAsync(start, done);
    EXPECT_EQ(open.size(), 4u) << "one trial at a time while half-open";
    // A null exception means success. The last stored completion is the trial's, so it closes the
    // circuit.
    open.back()(nullptr);
    EXPECT_EQ(breaker.State(), CircuitState::Closed);
    EXPECT_EQ(outcomes.back(), nullptr);
    // The exception thrown by start is caught and passed to done. It is one failure out of three,
    // so the circuit stays closed and no second "break" follows.
    breaker.ExecuteAsync([](CircuitBreaker::Completion) { Fail(); }, done);
    EXPECT_TRUE(outcomes.back()) << "a throwing start is a failure";
    EXPECT_THAT(events, ElementsAre("break", "half-open", "reset"));
}

TEST_F(ResilienceTest, AsyncRetryJudgesEachOutcomeOnTheMainThreadAndPausesBetween) {
    std::vector<RetryForever::Completion> attempts;
    std::vector<int> retries;
    std::optional<PolicyResult> result;
    RetryForever retry(3.0, [&](std::exception_ptr, int count, const PolicyContext&) { retries.push_back(count); });
    CancellationSource source;
    retry.ExecuteAndCaptureAsync([&](const PolicyContext&, const CancellationToken&,
                                     RetryForever::Completion done) { attempts.push_back(std::move(done)); },
                                 {"RetryContext", {}}, source.Token(), [&](const PolicyResult& r) { result = r; });
    ASSERT_EQ(attempts.size(), 1u) << "the first attempt starts at once";
    // Ten seconds is far more than the pause of 3, so the pause is measured from the judged
    // outcome and not from the start of the attempt.
    RunFor(10);
    EXPECT_EQ(attempts.size(), 1u) << "no retry while the attempt is still out";

    // The thread is joined at once, so the report has certainly been made when the next check
    // finds it not yet judged.
    std::thread([&] { attempts[0](std::make_exception_ptr(std::runtime_error("rpc failed"))); }).join();
    EXPECT_TRUE(retries.empty()) << "judged at the next tick, not on the reporting thread";
    Tick(1.0 / 60.0);
    EXPECT_THAT(retries, ElementsAre(1));
    // The pause began at the tick that judged the failure: after 2.9 seconds there is still one
    // attempt, after 3.1 there are two.
    RunFor(2.9);
    EXPECT_EQ(attempts.size(), 1u);
    RunFor(0.2);
    ASSERT_EQ(attempts.size(), 2u);
    attempts[1](nullptr);
    // Success is judged on a tick as well, even when reported from the main thread.
    Tick(1.0 / 60.0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Succeeded);
    EXPECT_EQ(result->Attempts, 2);
}

TEST_F(ResilienceTest, AsyncRetryEndsOnCancellationDuringItsPause) {
    int attempts = 0;
    std::optional<PolicyResult> result;
    RetryForever retry(3.0);
    CancellationSource source;
    retry.ExecuteAndCaptureAsync(
        [&](const PolicyContext&, const CancellationToken&, RetryForever::Completion done) {
            ++attempts;
            // The outcome is reported before the attempt function returns; judging waits for a
            // tick, and the second of running time below covers that and starts the pause.
            done(std::make_exception_ptr(std::runtime_error("rpc failed")));
        },
        {}, source.Token(), [&](const PolicyResult& r) { result = r; });
    RunFor(1.0);
    source.Cancel();
    Tick(1.0 / 60.0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Cancelled);
    // The cancelled pause would have ended within these ten seconds, so an unchanged count shows
    // that the retry is gone.
    RunFor(10);
    EXPECT_EQ(attempts, 1);
}

}  // namespace
}  // namespace Outside::Testing
