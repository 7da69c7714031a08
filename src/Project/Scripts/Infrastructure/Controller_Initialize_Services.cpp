/*
 * Starts the process-wide services and logs an analytics step as they report ready. Init launches
 * a coroutine that applies the device settings, reads the save, subscribes to the two ad callbacks
 * and then awaits the purchase services. The callbacks arrive independently of that wait and share
 * firstStart with it.
 */
#include "Project/Scripts/Infrastructure/Controller_Initialize_Services.h"

#include <exception>
#include <utility>

#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/IAP/Purchaser.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/outside/AdMediation.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"

namespace Vorn::Infrastructure {

void Controller_Initialize_Services::Awake() { GetSceneObject().DontDestroyOnLoad(); }

void Controller_Initialize_Services::Init() { InitializeServices().Forget(); }

Engine::Task<> Controller_Initialize_Services::InitializeServices() {
    Engine::Application::SetSleepTimeout(Engine::Application::kNeverSleep);
    // The game reads one finger.
    Engine::Application::SetMultiTouchEnabled(false);
    // The first use of the save record in the game: it is loaded here.
    firstStart = Data::Manager_Save::Instance()->UserData().IsFirstStart ? 1 : 0;
    // firstStart is already set at this point because both handlers send it. The flag keeps a
    // second Init from adding them twice.
    if (!_subscribed) {
        _subscribed = true;
        _sdkInitializedId = Outside::AdMediation::OnSdkInitialized().Add(
            [this](const Outside::AdSdkConfiguration&) { OnMaxSdkInitialized(); });
        VESTRA::Core::VESTRAAds::Instance().OnAmazonInitialized +=
            Engine::Delegate<void()>::Bind(this, &Controller_Initialize_Services::OnAmazonInitialized);
    }
    try {
        co_await IAP::Purchaser::PrepareServices();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The purchase service could not be prepared: ") + e.what());
        // Leaving here skips only step 01; the ad handlers stay subscribed and can still log 02
        // and 03.
        co_return;
    }
    firebaseAnalyticsHandler.LogTechnicalEvent("01_initialize_purchases", firstStart);
}

void Controller_Initialize_Services::OnMaxSdkInitialized() {
    // exchange returns the old value: false on the first report, which is logged, and true on
    // later ones, which return.
    if (std::exchange(_maxSdkInitializedLogged, true)) return;
    firebaseAnalyticsHandler.LogTechnicalEvent("02_initialize_max_sdk", firstStart);
}

void Controller_Initialize_Services::OnAmazonInitialized() {
    firebaseAnalyticsHandler.LogTechnicalEvent("03_initialize_amazon", firstStart);
}

void Controller_Initialize_Services::OnDestroy() {
    if (!_subscribed) return;
    // Both handlers hold this object's pointer, so they must go before it does.
    Outside::AdMediation::OnSdkInitialized().Remove(_sdkInitializedId);
    VESTRA::Core::VESTRAAds::Instance().OnAmazonInitialized -=
        Engine::Delegate<void()>::Bind(this, &Controller_Initialize_Services::OnAmazonInitialized);
}

}  // namespace Vorn::Infrastructure
