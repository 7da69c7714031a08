#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/outside/GameService.h"

namespace Vorn::GameCore {

/// The platform game service: signs the player in, reports each new best score to the game's
/// leaderboard, shows it, and shares a screenshot with a challenge text. One object for the
/// process, kept across scene loads. Main thread only.
class Manager_GPGS : public Engine::Clonable<Manager_GPGS> {
public:
    static constexpr const char* id_IOS_LB = "vorn";
    static constexpr const char* ShareFileName = "shared img.png";
    static constexpr const char* ShareSubject = "Vorn";

    Manager_GPGS() = default;
    Manager_GPGS(const Manager_GPGS& other) = default;

    static Manager_GPGS* instance() { return _instance.Get(); }
    static inline bool isConnected = false;
    static inline std::string playerName;

    /// The device has any network reachability.
    static bool HasCon();
    static void Init();
    static void Login();
    static void AfterLogin();
    static void ProcessAuthentication(Outside::SignInStatus status);
    /// Reports the score when the player is signed in; the result is not looked at.
    static void SendHighScore(int score);

    void ShowLeaderboard();
    /// Captures the screen at the end of the frame and opens the share sheet with it.
    void Share();

    std::string game_url;
    /// The text of the last share.
    std::string share_text;

    /// The state of a process that never signed in. For tests.
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine ShareRoutine();

    static inline Engine::Handle<Manager_GPGS> _instance;
};

}  // namespace Vorn::GameCore
