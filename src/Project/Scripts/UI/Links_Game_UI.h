#pragma once

#include <functional>
#include <string>

#include "Project/Scripts/Game/GameMode.h"
#include "engine/core/Color.h"

namespace Vorn::UI {

/// What the game interface calls on scene objects and services that other areas own: the player,
/// the camera, the touch protector, the sound, the end-of-game panel, the league and its screens,
/// the tutorial check, the settings panel, sharing and the rate-us prompt. One place, so the screens are wired once at
/// the composition root and tests can record every call in order. Main thread only.
class Links_Game_UI {
public:
    virtual ~Links_Game_UI() = default;

    // player (Controller_Player)
    virtual void Player_SetActive(bool isActive, bool isGetCurrentNpc) = 0;
    virtual void Player_SetPlayerPos() = 0;
    virtual void Player_PlayWinUe() = 0;
    /// The balloon sprite's idle animation (WavySprite.Animate).
    virtual void Player_AnimateBalloon() = 0;

    // camera (Controller_Camera)
    virtual void Camera_Stop() = 0;
    virtual void Camera_ResetGamePosition(bool needDisableBg) = 0;
    virtual void Camera_SetMainBackgroundColor(bool isVisible) = 0;
    virtual void Camera_SetHandAnimActive(bool isActive) = 0;
    /// Shows exactly the mode backgrounds asked for.
    virtual void Camera_SetBackgrounds(bool normal, bool season, bool space) = 0;
    /// The main camera's clear colour.
    virtual void Camera_SetBackgroundColor(Engine::Color color) = 0;

    // score (Controller_Score)
    /// Points of the run so far, the stage in progress included.
    virtual int Score_Score() = 0;
    /// Points of the stage in progress.
    virtual int Score_StageScore() = 0;

    // best line (Handler_Best_Line)
    /// Takes the run's best line out of the view.
    virtual void BestLine_Hide() = 0;

    // touch (Controller_Touch)
    virtual void Touch_SetProtectorActive(bool isActive) = 0;

    // sound (Controller_Sound)
    virtual void Sound_PlayBGM(const std::string& name, float volume, bool add) = 0;
    virtual void Sound_PlaySfx(const std::string& name, float volume) = 0;
    virtual void Sound_StopBgm() = 0;

    // run services
    virtual void StagesColors_ResetProperties() = 0;
    virtual void Skins_TryUnlockUserAvailableSkins() = 0;
    virtual void Tutorial_CheckMissionsToComplete() = 0;
    /// Manager_End_Game.OnGameEnd: the end panel after a won run; `action(isNext)` is the way on.
    virtual void EndGame_OnGameEnd(Game::GameMode mode, bool isWin, const std::string& levelName,
                                   std::function<void(bool)> action, bool isMaxLevel) = 0;

    // league (Controller_Leaderboard, Controller_Leaderboard_UI)
    virtual void Leaderboard_TryAddLeaderboardScore() = 0;
    virtual bool Leaderboard_IsLeaderboardActivated() = 0;
    /// Hands the league screens their back-to-menu action.
    virtual void LeaderboardUI_SetBackMainAction(std::function<void()> onBackMain) = 0;
    /// Runs the league screens when the rank changed; otherwise `onCloudsOut`, then the back action.
    virtual void LeaderboardUI_TryShowLeaderboardScreens(std::function<void()> onCloudsOut) = 0;
    virtual void LeaderboardUI_ShowMainScreen() = 0;

    // other panels
    virtual void Settings_Show() = 0;
    virtual void Share() = 0;
    /// IController_Rate_Us.TryIncrementSession.
    virtual void RateUs_TryIncrementSession() = 0;
    /// IController_Rate_Us.OnGameOver.
    virtual void RateUs_OnGameOver(bool isWin) = 0;
};

}  // namespace Vorn::UI
