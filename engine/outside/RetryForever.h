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

    explicit RetryForever(double pauseSeconds, OnRetry onRetry = {});

    /// `onRetry` runs after each failure, before the pause; `onDone` once, at the end.
    void ExecuteAndCapture(Action action, PolicyContext context, CancellationToken token,
                           std::function<void(const PolicyResult&)> onDone = {}) const;

private:
    double _pauseSeconds;
    OnRetry _onRetry;
};

}  // namespace Outside
