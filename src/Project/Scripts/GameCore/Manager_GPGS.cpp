/*
 * Signs the player in to the platform game service, sends scores to its leaderboard and shares a
 * screenshot. Awake keeps one instance, and Start goes on to Init and Login when there is a
 * network. AfterLogin records the sign-in in the statics, while the score and leaderboard calls
 * ask the service itself whether the player is signed in. Share builds its text first, and the
 * routine it starts reads that text at the end of the frame.
 */
#include "Project/Scripts/GameCore/Manager_GPGS.h"

#include <exception>
#include <filesystem>

#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Utils/Services/Settings_Game_Services.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/ScreenCapture.h"
#include "engine/outside/ShareSheet.h"

namespace Vorn::GameCore {
namespace {

const std::string& LeaderboardId() { return Utils::Settings_Game_Services::Current().LeaderboardId; }

}  // namespace

void Manager_GPGS::Awake() {
    // A second copy, such as one from a scene loaded again, removes its own object and leaves the
    // first in place.
    if (_instance) {
        Engine::Runtime::Current().Destroy(GetSceneObject());
        return;
    }
    _instance = this;
    GetSceneObject().DontDestroyOnLoad();
}

void Manager_GPGS::Start() {
    game_url = Utils::Settings_Game_Services::Current().GameUrl;
    if (HasCon()) Init();
}

bool Manager_GPGS::HasCon() {
    return Outside::DeviceFacts::Reachability() != Outside::NetworkReachability::NotReachable;
}

void Manager_GPGS::Init() {
    try {
        Outside::GameService::Authenticate(&Manager_GPGS::ProcessAuthentication);
    } catch (const std::exception&) {
        Engine::Log::Error("*****************GPGS INIT ERROR**************");
    }
    // ProcessAuthentication ignores the status, so the flag can still be false here. Login then
    // follows, even after Authenticate has thrown.
    if (!isConnected) Login();
}

void Manager_GPGS::Login() {
    if (!HasCon()) return;
    try {
        Outside::GameService::AuthenticateLocalUser([](bool success) {
            if (success) AfterLogin();
        });
    } catch (const std::exception&) {
        Engine::Log::Error("*****************GPGS LOGIN ERROR**************");
    }
}

void Manager_GPGS::AfterLogin() {
    isConnected = true;
    playerName = Outside::GameService::LocalUserName();
}

void Manager_GPGS::ProcessAuthentication(Outside::SignInStatus /*status*/) {}

void Manager_GPGS::SendHighScore(int score) {
    if (!Outside::GameService::IsLocalUserAuthenticated()) return;
    Outside::GameService::ReportScore(score, LeaderboardId(), [](bool) {});
}

void Manager_GPGS::ShowLeaderboard() {
    if (Outside::GameService::IsLocalUserAuthenticated()) {
        Outside::GameService::ShowLeaderboardUI(LeaderboardId());
    } else if (HasCon()) {
        // A successful login does not open the board by itself; the player has to ask for it
        // again.
        Login();
    }
}

void Manager_GPGS::Share() {
    share_text = "I have made " + std::to_string(Data::Manager_Save_Load::getBest()) + " score can u pass me? " + "\n" +
                 game_url;
    StartRoutine(ShareRoutine());
}

Engine::Routine Manager_GPGS::ShareRoutine() {
    co_await Engine::WaitForEndOfFrame{};
    const std::string path =
        (std::filesystem::path(Outside::DeviceFacts::TemporaryCachePath()) / ShareFileName).string();
    {
        // The captured image lives only in this block, so it is released before the share sheet
        // opens.
        Outside::CapturedImage image = Outside::ScreenCapture::CaptureScreen();
        if (!Outside::ScreenCapture::WriteFile(path, Outside::ScreenCapture::EncodeToPng(image)))
            Engine::Log::Error("The screenshot could not be written to " + path);
    }
    // The callback gets its own copy, so it depends neither on this object nor on share_text,
    // which the next Share overwrites.
    const std::string text = share_text;
    Outside::ShareSheet::Share({{path}, ShareSubject, text},
                               [text](Outside::ShareResult result, const std::string& target) {
                                   Engine::Log::Info("Share result: " + Outside::ToString(result) +
                                                     ", selected app: " + target + ", test: " + text);
                               });
    Analytics::EventLog_Game().LogShareEvent("show");
}

void Manager_GPGS::ResetStatics() {
    isConnected = false;
    playerName.clear();
}

}  // namespace Vorn::GameCore
