/*
 * Answers share requests after a delay with an outcome set in advance. Share journals and stores
 * the request, checks the files, fixes result and target at once, and leaves a scheduled task to
 * report them. Settings and stored requests sit in one static State, which Reset returns to its
 * defaults.
 */
#include "engine/outside/ShareSheet.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "ShareSheet";
constexpr double kShareDelay = 0.5;

struct State {
    ShareResult Result = ShareResult::Shared;
    std::string Target = "standin.share";
    std::vector<ShareRequest> Requests;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::string ToString(ShareResult result) {
    switch (result) {
        case ShareResult::Unknown: return "Unknown";
        case ShareResult::Shared: return "Shared";
        case ShareResult::NotShared: return "NotShared";
    }
    return "";
}

void ShareSheet::Share(const ShareRequest& request, std::function<void(ShareResult, const std::string&)> onDone) {
    std::vector<std::string> args = request.Files;
    args.push_back(request.Subject);
    args.push_back(request.Text);
    Journal::Record(kService, "Share", std::move(args));
    S().Requests.push_back(request);
    // An empty file list keeps this true, so a text-only share can succeed. The error_code
    // overload makes a failed lookup count as a missing file instead of throwing.
    bool filesExist = true;
    for (const std::string& f : request.Files) {
        std::error_code ec;
        filesExist = filesExist && std::filesystem::is_regular_file(f, ec);
    }
    // Chosen now, so a SetResult during the delay affects only later shares.
    const ShareResult result = filesExist ? S().Result : ShareResult::NotShared;
    const std::string target = result == ShareResult::Shared ? S().Target : "";
    Scheduler::After(kShareDelay, [result, target, onDone = std::move(onDone)] {
        Journal::RecordCallback(kService, "ShareDone", {ToString(result), target});
        if (onDone) onDone(result, target);
    });
}

void ShareSheet::Test::SetResult(ShareResult result, const std::string& chosenTarget) {
    // Stays in force until changed or Reset; the target is reported only with Shared.
    S().Result = result;
    S().Target = chosenTarget;
}

std::vector<ShareRequest> ShareSheet::Test::Requests() { return S().Requests; }

void ShareSheet::Reset() { S() = State{}; }

}  // namespace Outside
