#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Outside {

enum class ReviewErrorCode {
    NoError,
    ErrorApiNotAvailable,
    ErrorPlayStoreNotFound,
    ErrorInvalidRequest,
    ErrorInternal,
    ErrorUnknown,
};
std::string ToString(ReviewErrorCode code);

/// Prepared review information, handed back to launch the review flow.
struct ReviewInfo {
    std::uint64_t Id = 0;
};

/// One running review request or launch; poll `IsDone` once per frame.
class ReviewOperation {
public:
    bool IsDone() const { return _done; }
    ReviewErrorCode Error() const { return _error; }
    /// The prepared information of a successful request.
    std::optional<ReviewInfo> Result() const { return _result; }

    /// Used by the stand-in.
    void Finish(ReviewErrorCode error, std::optional<ReviewInfo> result);

private:
    bool _done = false;
    ReviewErrorCode _error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> _result;
};

/// Stand-in of the store's in-app review interface. Main thread only. Both
/// operations finish after 0.2 s without error unless a test says otherwise.
class ReviewManager {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

    struct Test {
        static void FailNextRequest(ReviewErrorCode code);
        static void FailNextLaunch(ReviewErrorCode code);
        static int LaunchCount();
    };

    static void Reset();
};

}  // namespace Outside
