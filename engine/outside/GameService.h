#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Outside {

enum class SignInStatus { Success, InternalError, Canceled };
std::string ToString(SignInStatus status);

struct ReportedScore {
    std::int64_t Score = 0;
    std::string LeaderboardId;
};

/// Stand-in of the platform game service (with the engine's local-user
/// sign-in). Main thread only. Sign-in succeeds after 0.2 s as "Player".
class GameService {
public:
    /// The platform's own sign-in. Throws std::runtime_error when a test made
    /// the call fail.
    static void Authenticate(std::function<void(SignInStatus)> onDone);
    /// The engine's social sign-in of the local user; same failure as above.
    static void AuthenticateLocalUser(std::function<void(bool)> onDone);
    static bool IsLocalUserAuthenticated();
    static std::string LocalUserName();
    /// Without a signed-in user the report fails (callback false).
    static void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> onDone);
    /// Shows the leaderboard screen when signed in; otherwise nothing.
    static void ShowLeaderboardUI(const std::string& leaderboardId);

    struct Test {
        static void SetSignInStatus(SignInStatus status);
        /// A non-empty message makes the next sign-in call throw it.
        static void FailNextCall(const std::string& message);
        static void SetUserName(const std::string& name);
        static std::vector<ReportedScore> ReportedScores();
        static std::string ShownLeaderboard();
    };

    static void Reset();
};

}  // namespace Outside
