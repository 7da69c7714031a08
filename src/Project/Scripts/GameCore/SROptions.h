#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace Outside {
struct DebugOptionContainer;
}
namespace Vorn::Configs {
class Config_Arcade_Level;
}
namespace Vorn::Controllers {
class Controller_Level;
}
namespace Vorn::Data {
enum class CurrencyType : std::int32_t;
}
namespace Vorn::Stages {
class BaseStage;
}
namespace Vorn::UI {
class Challenge_Screen;
class MainMenu;
}  // namespace Vorn::UI

/// What the debug console's options panel shows: test currencies, league completion, log copying,
/// ad tests, the consent settings, game speed, immunity, UI visibility, level jumps and forced
/// results, an arcade stage simulation, skin grants, the challenge map, a custom challenge level,
/// in-memory edits of the arcade level records and the clearing of the opt-in answers. One object
/// for the process, registered in development builds only. Main thread only.
class SROptions {
public:
    // ---- class-wide flags that gameplay reads; none is saved ----
    /// Every ad off: no rewarded video is available and no banner shows. Nothing sets it here.
    static inline bool IsAdDisabled = false;
    /// While false, the interstitial gate shows no interstitial.
    static inline bool CanShowInter = true;
    /// The balloon, the cover and the stage editor's player ignore obstacles.
    static inline bool IsImmune = false;
    /// The next level looked up is CustomLevelId; no results are applied at game end.
    static inline bool CustomLevelEnabled = false;
    static inline std::optional<std::string> CustomLevelId;
    /// The arcade selector plays GeneratedConfig_Arcade_Levels in order; no stage palette applies.
    static inline bool ArcadeSimulationEnabled = false;
    static inline std::vector<std::shared_ptr<Vorn::Configs::Config_Arcade_Level>> GeneratedConfig_Arcade_Levels;
    static inline bool isEnableLevelUI = true;
    static inline int ChallengeMapCheatIndex = 0;

    // ---- the one object ----
    /// Whether this is a development build (any build type but Release); tests may say otherwise.
    static bool IsDevelopmentBuild();
    static inline std::optional<bool> DevelopmentBuildOverride;
    /// In a development build: makes the object on the first call and (again, when the console was
    /// reset) registers it with the debug console. In a release build nothing.
    static void CreateAndRegister();
    /// The object, or null before CreateAndRegister (and always in a release build).
    static SROptions* Current();
    /// Unregisters and drops the object and resets every flag (between tests).
    static void Reset();
    /// The opt-in screen's current test identifier; empty while the game has no opt-in screen.
    /// Unset: the opt-in controller's own.
    static inline std::function<std::string()> CurrentOptinTestIdentifier;

    /// The panel's entries in declaration order.
    std::shared_ptr<Outside::DebugOptionContainer> MakeOptionContainer();

    // ---- properties ----
    Vorn::Data::CurrencyType AddCurrencyType{};
    int AddCurrencyNumber = 0;
    bool isEnableMainMenuUI = true;
    /// 1-based, for JumpLevel.
    int Chapter = 0;
    int Level = 0;
    /// Comma-separated stage ids.
    std::string StageIds;
    std::string LevelID;
    std::string ConfigId, NewIndex, NewProgress, NewProbability;

    bool CanShowInterFunc() const { return CanShowInter; }
    void CanShowInterFunc(bool value) { CanShowInter = value; }
    bool IsEnableLevelUI() const { return isEnableLevelUI; }
    void IsEnableLevelUI(bool value);
    bool IsEnableMainMenuUI() const { return isEnableMainMenuUI; }
    void IsEnableMainMenuUI(bool value);

    // ---- actions ----
    void AddCurrency();
    void CompleteCurrentLeague();
    void CopyLogs();
    void CopyLogsWithStackTrace();
    void TryShowInter();
    /// Only when a rewarded video is ready: the facade is not safe to ask before.
    void TryShowRewarded();
    void ShowMediationDebugger();
    void ShowGDPRSettings();
    void IncreaseSpeed();
    void BeImmune();
    void ReturnNormalSpeed();
    void DontBeImmune();
    void JumpLevel();
    void WinLevel();
    void LoseLevel();
    void StartSimulateArcadeWithStages();
    void DisableSimulation();
    void GetAllSkins();
    void TakeAwayLockedSkins();
    void ResetCheatMap();
    void IncreaseLevelInMap();
    void ReduceLevelInMap();
    void StartLevel();
    void Apply();
    void Clear();

    /// "generated_with_cheats_level" holding `stages`, every number -1.
    static std::shared_ptr<Vorn::Configs::Config_Arcade_Level> GenerateConfig_Arcade_Level(
        std::vector<const Vorn::Stages::BaseStage*> stages);
    Vorn::Controllers::Controller_Level* TryFindController_Level();
    Vorn::UI::MainMenu* TryFindMainMenu();
    Vorn::UI::Challenge_Screen* TryFindChallenge_Screen();

private:
    void RebuildChallengeMap();

    Engine::Handle<Vorn::UI::Challenge_Screen> _challengeScreen;
    Engine::Handle<Vorn::Controllers::Controller_Level> _levelController;
    Engine::Handle<Vorn::UI::MainMenu> _mainMenu;
    std::shared_ptr<Outside::DebugOptionContainer> _container;
};
