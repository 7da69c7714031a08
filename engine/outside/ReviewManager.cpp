/*
 * Simulates a store review in two steps: a request that yields a ReviewInfo and a launch that
 * takes one. Both calls return at once with a shared operation and schedule its completion, so the
 * caller polls until a later Scheduler::Advance finishes it. Planned errors and the launch counter
 * live in one static State without a lock.
 */
#include "engine/outside/ReviewManager.h"

#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "StoreReview";
constexpr double kOperationDelay = 0.2;

struct State {
    ReviewErrorCode NextRequestError = ReviewErrorCode::NoError;
    ReviewErrorCode NextLaunchError = ReviewErrorCode::NoError;
    std::uint64_t NextInfoId = 1;
    int Launches = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::string ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::ErrorApiNotAvailable: return "ErrorApiNotAvailable";
        case ReviewErrorCode::ErrorPlayStoreNotFound: return "ErrorPlayStoreNotFound";
        case ReviewErrorCode::ErrorInvalidRequest: return "ErrorInvalidRequest";
        case ReviewErrorCode::ErrorInternal: return "ErrorInternal";
        case ReviewErrorCode::ErrorUnknown: return "ErrorUnknown";
    }
    return "";
}

// _done is set last, so an operation that reports done already has its error and result.
void ReviewOperation::Finish(ReviewErrorCode error, std::optional<ReviewInfo> result) {
    _error = error;
    _result = std::move(result);
    _done = true;
}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    Journal::Record(kService, "RequestReviewFlow");
    auto operation = std::make_shared<ReviewOperation>();
    // The planned error is taken now, not when the task fires: one set during the delay applies to
    // the following request.
    const ReviewErrorCode error = std::exchange(S().NextRequestError, ReviewErrorCode::NoError);
    Scheduler::After(kOperationDelay, [operation, error] {
        std::optional<ReviewInfo> info;
        // Only a successful request uses up an id, so the first success after a Reset gets 1.
        if (error == ReviewErrorCode::NoError) info = ReviewInfo{S().NextInfoId++};
        Journal::RecordCallback(kService, "RequestReviewFlowDone", {ToString(error)});
        operation->Finish(error, info);
    });
    return operation;
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    Journal::Record(kService, "LaunchReviewFlow", {std::to_string(info.Id)});
    auto operation = std::make_shared<ReviewOperation>();
    const ReviewErrorCode error = std::exchange(S().NextLaunchError, ReviewErrorCode::NoError);
    // Counted at the call, before the operation is done; a launch planned to fail is not counted.
    if (error == ReviewErrorCode::NoError) ++S().Launches;
    Scheduler::After(kOperationDelay, [operation, error] {
        Journal::RecordCallback(kService, "LaunchReviewFlowDone", {ToString(error)});
        operation->Finish(error, std::nullopt);
    });
    return operation;
}

void ReviewManager::Test::FailNextRequest(ReviewErrorCode code) { S().NextRequestError = code; }
void ReviewManager::Test::FailNextLaunch(ReviewErrorCode code) { S().NextLaunchError = code; }
int ReviewManager::Test::LaunchCount() { return S().Launches; }

void ReviewManager::Reset() { S() = State{}; }

}  // namespace Outside
