#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Infrastructure {
class Controller_Initialize_Services;
}

namespace Vorn::Controllers {

/// The loading scene's controller: starts the framework's managers and the SDK, fills the game
/// settings once consent arrives, spins the progress icon, and loads "Game" once at least 7 s of
/// frame time were counted and the settings are ready.
class Controller_Loading : public Engine::Clonable<Controller_Loading> {
public:
    static constexpr const char* GameSceneName = "Game";
    /// Frame time the scene is shown at least, in scaled seconds.
    static constexpr float MinimumLoadingSeconds = 7.0f;
    /// One turn of the progress icon, in seconds.
    static constexpr float ProgressTurnSeconds = 5.0f;
    /// Saved 1 once the device data was sent.
    static constexpr const char* TechDataSentKey = "tech_data_send";

    Controller_Loading() = default;

    /// The spinning icon.
    Engine::Handle<Engine::SceneObject> progress;
    /// The scene's service starter.
    Engine::Handle<Infrastructure::Controller_Initialize_Services> _initializeServicesController;

    bool CanStartLoading() const { return _canStartLoading; }
    bool IsSettingsReady() const { return _firebaseFetchCompleted; }
    float CountedTime() const { return _time; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnUserConsentAccepted();
    void OnInitComplete();
    Engine::Routine LoadingRoutine();

    bool _canStartLoading = false;
    bool _firebaseFetchCompleted = false;
    float _time = 0.0f;
    float _progressAngle = 0.0f;

    VORN_SCENE_FIELDS(progress, _initializeServicesController)
};

}  // namespace Vorn::Controllers
