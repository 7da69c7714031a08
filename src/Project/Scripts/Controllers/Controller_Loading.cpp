/*
 * Brings the application up and moves on to the game scene. Start subscribes to the consent event,
 * initialises the SDK and starts LoadingRoutine, which waits on two flags. Consent sets the first
 * and begins reading the remote settings; their completion sets the second and starts analytics.
 * The scene is loaded once both are set and the minimum time has passed, while Update keeps the
 * progress icon turning.
 */
#include "Project/Scripts/Controllers/Controller_Loading.h"

#include <cmath>

#include "Plugins/KQ/Runtime/Manager_Holder.h"
#include "Project/Scripts/Analytics/AnalyticsController.h"
#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"
#include "Project/Scripts/Infrastructure/Controller_Initialize_Services.h"
#include "Project/Scripts/Utils/Dispatcher_Simple.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Controllers {

void Controller_Loading::Start() {
    KQ::Manager_Holder::Init();
    Engine::Application::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(60);

    // The SDK raises consent inside Init, so the handler runs before Init returns.
    auto* sdk = VESTRA::Core::VESTRA::Instance();
    sdk->UserConsentAccepted += Engine::Delegate<void()>::Bind(this, &Controller_Loading::OnUserConsentAccepted);
    sdk->Init();

    StartRoutine(LoadingRoutine());
}

void Controller_Loading::OnUserConsentAccepted() {
    _canStartLoading = true;
    if (auto* services = _initializeServicesController.Get()) services->Init();
    try {
        PKWRemoteConfigManager::Init([this] { OnInitComplete(); });
    } catch (const std::exception& e) {
        // The game cannot start without its settings: the scene keeps waiting, and says why.
        Engine::Log::Error(std::string("The game settings could not be read, so the game cannot start: ") + e.what());
    }
    // Unsubscribing keeps a repeated consent event from initialising the services and settings
    // again. The delegate has to be bound to the same object and method as in Start to match.
    if (auto* sdk = VESTRA::Core::VESTRA::ExistingInstance())
        sdk->UserConsentAccepted -= Engine::Delegate<void()>::Bind(this, &Controller_Loading::OnUserConsentAccepted);
}

void Controller_Loading::OnInitComplete() {
    _firebaseFetchCompleted = true;
    // The device data goes once per install, at the dispatcher's next drain.
    Utils::Dispatcher_Simple::Instance().Enqueue([] {
        // The mark is checked when the queued job runs and written after sending, so an exception
        // in SendTechData leaves it unset for the next launch.
        if (Engine::Prefs::GetInt(TechDataSentKey, 0) == 1) return;
        Analytics::EventLog_Game().SendTechData();
        Engine::Prefs::SetInt(TechDataSentKey, 1);
    });
    auto* lifecycle = AppEvent::Manager_ThinkingAnalytics::instance();
    if (lifecycle) lifecycle->Init();
    Analytics::AnalyticsController::Init_Firebase();
    Analytics::AnalyticsController::Init_ThinkingAnalytics();
    Analytics::AnalyticsController::Init_Facebook();
    // The events are logged last, after the analytics back ends have been initialised.
    if (lifecycle) {
        lifecycle->LogEvent_AppLaunched().Forget();
        lifecycle->LogEvent_EnterGame();
    }
}

Engine::Routine Controller_Loading::LoadingRoutine() {
    // Consent may already have arrived during Start, in which case there is nothing to wait for.
    if (!_canStartLoading) {
        Engine::WaitUntil consent{[this] { return _canStartLoading; }};
        co_await std::move(consent);
    }
    // The test comes before the addition: the scene loads one frame after the sum reached 7 s.
    while (true) {
        if (_time >= MinimumLoadingSeconds && _firebaseFetchCompleted) {
            Engine::SceneManager::LoadScene(GameSceneName);
            co_return;
        }
        // Time is added only after consent, so the minimum does not include the time the player
        // spends deciding.
        _time += static_cast<float>(Engine::Time::DeltaTime());
        co_await Engine::NextFrame{};
    }
}

void Controller_Loading::Update() {
    // A full turn of -360 degrees every 5 s, linear and endless.
    auto* icon = progress.Get();
    if (!icon) return;
    // A frame of 0.1 s turns the icon by 360 x 0.1 / 5 = 7.2 degrees. The remainder keeps the
    // angle within one turn, so it does not grow and lose float precision.
    _progressAngle = std::fmod(
        _progressAngle - 360.0f * static_cast<float>(Engine::Time::DeltaTime()) / ProgressTurnSeconds, 360.0f);
    auto euler = icon->GetTransform().LocalEulerAngles();
    euler.z = _progressAngle;
    icon->GetTransform().SetLocalEulerAngles(euler);
}

}  // namespace Vorn::Controllers
