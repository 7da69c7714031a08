#pragma once

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <string>

#include "engine/outside/Cancellation.h"

namespace Outside {

/// Named data travelling with one execution of a policy.
struct PolicyContext {
    std::string OperationKey;
    std::map<std::string, std::any> Items;
};

/// How one execution of a policy ended; the exception is captured, not raised.
struct PolicyResult {
    bool Succeeded = false;
    bool Cancelled = false;
    int Attempts = 0;
    std::exception_ptr FinalException;
};

/// Retries an action forever, with a fixed pause before each retry, until it
/// succeeds or the token is cancelled; cancelling ends a running pause too.
/// The first attempt runs inside `ExecuteAndCapture`; every later one runs on
/// the main thread from `Outside::Tick` (the pause is on the `Scheduler`
/// clock). Retry policy wrapped around a circuit breaker: call the breaker
/// inside the action.
class RetryForever {
public:
    using OnRetry = std::function<void(std::exception_ptr error, int retryCount, const PolicyContext& context)>;
    using Action = std::function<void(const PolicyContext& context, const CancellationToken& token)>;
    /// An attempt that ends later: it calls the completion once, from any thread, with null for
    /// success. An exception thrown by the action itself counts as its failure.
    using Completion = std::function<void(std::exception_ptr error)>;
    using AsyncAction =
        std::function<void(const PolicyContext& context, const CancellationToken& token, Completion done)>;

    explicit RetryForever(double pauseSeconds, OnRetry onRetry = {});

    /// `onRetry` runs after each failure, before the pause; `onDone` once, at the end.
    void ExecuteAndCapture(Action action, PolicyContext context, CancellationToken token,
                           std::function<void(const PolicyResult&)> onDone = {}) const;
    /// As ExecuteAndCapture for attempts that end later. Every attempt starts on the main thread
    /// (the first one inside this call); an outcome is taken back to the main thread at the next
    /// `Outside::Tick` before it is judged.
    void ExecuteAndCaptureAsync(AsyncAction action, PolicyContext context, CancellationToken token,
                                std::function<void(const PolicyResult&)> onDone = {}) const;

private:
    void Start(Action action, AsyncAction asyncAction, PolicyContext context, CancellationToken token,
               std::function<void(const PolicyResult&)> onDone) const;

    double _pauseSeconds;
    OnRetry _onRetry;
};

}  // namespace Outside
