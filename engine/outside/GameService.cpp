/*
 * Simulates sign-in, score reports and the leaderboard screen on one shared state, with results
 * delivered through the scheduler after a short delay. Sign-in takes its result from the
 * configured status when the delay ends, and a success sets the flag that score reports, the user
 * name and the leaderboard depend on. Each request is journalled when it is made, and each delayed
 * result again just before its callback runs.
 */
#include "engine/outside/GameService.h"

#include <stdexcept>
#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "GameService";
constexpr double kSignInDelay = 0.2;
constexpr double kReportDelay = 0.1;

struct State {
    SignInStatus Status = SignInStatus::Success;
    std::string NextFailure;
    std::string UserName = "Player";
    bool SignedIn = false;
    std::vector<ReportedScore> Scores;
    std::string Shown;
};

State& S() {
    static State state;
    return state;
}

// Works once per armed message: exchange empties the stored text before the throw, so the next
// sign-in call of either kind goes through.
void ThrowIfTold() {
    if (S().NextFailure.empty()) return;
    throw std::runtime_error(std::exchange(S().NextFailure, {}));
}

}  // namespace

std::string ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
    }
    return "";
}

void GameService::Authenticate(std::function<void(SignInStatus)> onDone) {
    Journal::Record(kService, "Authenticate");
    // Comes after the journal entry and before the scheduling, so a call that throws is still
    // recorded but its callback never runs.
    ThrowIfTold();
    Scheduler::After(kSignInDelay, [onDone = std::move(onDone)] {
        // Read when the delay ends, so a status set after the call but before the answer still
        // counts.
        const SignInStatus status = S().Status;
        // Other results leave the flag alone; a user who is already signed in stays so after a
        // canceled attempt.
        if (status == SignInStatus::Success) S().SignedIn = true;
        Journal::RecordCallback(kService, "AuthenticateDone", {ToString(status)});
        if (onDone) onDone(status);
    });
}

void GameService::AuthenticateLocalUser(std::function<void(bool)> onDone) {
    Journal::Record(kService, "AuthenticateLocalUser");
    ThrowIfTold();
    Scheduler::After(kSignInDelay, [onDone = std::move(onDone)] {
        const bool success = S().Status == SignInStatus::Success;
        if (success) S().SignedIn = true;
        Journal::RecordCallback(kService, "AuthenticateLocalUserDone", {success ? "true" : "false"});
        if (onDone) onDone(success);
    });
}

bool GameService::IsLocalUserAuthenticated() { return S().SignedIn; }
std::string GameService::LocalUserName() { return S().SignedIn ? S().UserName : ""; }

void GameService::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> onDone) {
    Journal::Record(kService, "ReportScore", {std::to_string(score), leaderboardId});
    // Unlike sign-in, this is decided at the time of the call. A report made 0.1 s after
    // Authenticate is refused, even though the sign-in may be complete by the time its callback
    // runs.
    const bool accepted = S().SignedIn;
    if (accepted) S().Scores.push_back({score, leaderboardId});
    Scheduler::After(kReportDelay, [accepted, onDone = std::move(onDone)] {
        Journal::RecordCallback(kService, "ReportScoreDone", {accepted ? "true" : "false"});
        if (onDone) onDone(accepted);
    });
}

void GameService::ShowLeaderboardUI(const std::string& leaderboardId) {
    Journal::Record(kService, "ShowLeaderboardUI", {leaderboardId});
    if (S().SignedIn) S().Shown = leaderboardId;
}

void GameService::Test::SetSignInStatus(SignInStatus status) { S().Status = status; }
void GameService::Test::FailNextCall(const std::string& message) { S().NextFailure = message; }
void GameService::Test::SetUserName(const std::string& name) { S().UserName = name; }
std::vector<ReportedScore> GameService::Test::ReportedScores() { return S().Scores; }
std::string GameService::Test::ShownLeaderboard() { return S().Shown; }

// Signs the user out and drops an armed failure along with the scores. A sign-in answer that runs
// after this reads the default status, Success.
void GameService::Reset() { S() = State{}; }

}  // namespace Outside
