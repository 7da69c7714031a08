#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Outside {

enum class ShareResult { Unknown, Shared, NotShared };
std::string ToString(ShareResult result);

struct ShareRequest {
    std::vector<std::string> Files;
    std::string Subject;
    std::string Text;
};

/// Stand-in of the platform share sheet. Main thread only. By default a share
/// succeeds after 0.5 s with the target "standin.share"; a file that does not
/// exist makes it fail (NotShared).
class ShareSheet {
public:
    static void Share(const ShareRequest& request,
                      std::function<void(ShareResult, const std::string& chosenTarget)> onDone);

    struct Test {
        static void SetResult(ShareResult result, const std::string& chosenTarget);
        static std::vector<ShareRequest> Requests();
    };

    static void Reset();
};

}  // namespace Outside
