/*
 * Connects the SDK and the game in both directions. The SDK reaches the saved user data, makes
 * event logs and asks for switches and settings through the functions set here, while its ad
 * events are passed on to the game's analytics. The record adapter holds no data of its own, and
 * the two event subscriptions live in statics, so the connection lasts after Install returns.
 */
#include "Project/Scripts/Installers/Installer_VESTRA_Bridges.h"

#include <memory>
#include <string>

#include "Plugins/KQ/Runtime/Expansion_Prefs.h"
#include "Project/Scripts/Analytics/AnalyticsController.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "engine/core/Event.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Core/Bridge_Game_Ads.h"
#include "sdk/Scripts/Core/Bridge_Game_Event_Log.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Installers {

namespace {

// The SDK's fields of the record that Manager_Save owns; every call reaches the owner anew, as the
// SDK did when it called Manager_Save itself.
class Record_VESTRA : public VESTRA::Core::Bridge_Game_Record {
public:
    std::string UserId() override { return User().UserId; }
    std::int64_t FirstTouchTimestamp() override { return User().FirstTouchTimestamp; }
    int AmountSession() override { return User().AmountSession; }
    void SetAmountSession(int amountSession) override { User().AmountSession = amountSession; }
    std::optional<std::string> AdvertisingIdentifier() override { return User().AdvertisingIdentifier; }
    void SetAdvertisingIdentifier(const std::string& id) override { User().AdvertisingIdentifier = id; }
    int PlayCount() override { return User().PlayCount; }
    int AmountInterstitialImpressions() override { return User().AmountInterstitialImpressions; }
    int LevelCount() override { return User().LevelCount(); }
    int SuccessfulLevels() override { return User().SuccessfulLevels; }
    // The setters above only assign to the owner's data; saving is left to this separate call.
    void SaveUserData() override { Data::Manager_Save::Instance()->SaveUserData(); }

    static VESTRA::Core::Bridge_Game_Record* Get() {
        static Record_VESTRA record;
        // The result is dropped: the call reaches the owner before the SDK gets a record that
        // depends on it.
        Data::Manager_Save::Instance();
        return &record;
    }

private:
    // Returns a reference, so that the setters write into the owner's data and not into a copy.
    static Data::UserData& User() { return Data::Manager_Save::Instance()->UserData(); }
};

// One paid impression feeds three analytics calls; only the last one is given the ad unit id as an
// argument of its own.
void ForwardAdRevenue(const std::string& adUnitId, const Outside::AdInfo& adInfo) {
    Analytics::AnalyticsController::LogEvent_AdValue(adInfo, adInfo.NetworkName);
    Analytics::AnalyticsController::LogEvent_tROAS(adInfo);
    Analytics::AnalyticsController::LogAppEvent_Ta_AdValue(adInfo, adUnitId);
}

void ForwardAdWatched(const std::string& placement, const std::string& adsType) {
    // While there is no manager instance the event is dropped, not kept for later.
    if (auto* game = AppEvent::Manager_ThinkingAnalytics::instance()) game->Rewarded_On_Ad(placement, adsType);
}

}  // namespace

void Installer_VESTRA_Bridges::Install() {
    VESTRA::Core::Bridge_Game_Record::Bind(&Record_VESTRA::Get);
    VESTRA::Core::Bridge_Game_Event_Log::BindMaker([]() -> std::unique_ptr<VESTRA::Core::Bridge_Game_Event_Log> {
        return std::make_unique<Analytics::Handler_Firebase_Analytics>();
    });

    auto& ads = VESTRA::Core::Bridge_Game_Ads::Current();
    // The switches are read inside the lambdas at each call, so a later change takes effect
    // without running Install again.
    ads.CanShowInter = [] { return SROptions::CanShowInter; };
    ads.IsAdDisabled = [] { return SROptions::IsAdDisabled; };
    // Comes from the preferences, with 0 when nothing is stored, unlike the record's LevelCount(),
    // which asks the user data.
    ads.LevelCount = [] { return KQ::Expansion::PrefGet<int>("LevelCount", 0); };
    ads.GetStringValue = &PKWRemoteConfigManager::GetStringValue;
    ads.GetIntValue = &PKWRemoteConfigManager::GetIntValue;
    ads.GetFloatValue = &PKWRemoteConfigManager::GetFloatValue;
    ads.GetBoolValue = &PKWRemoteConfigManager::GetBoolValue;

    static Engine::Subscription revenue, watched;
    // On a second run the old handlers are let go before the new ones are attached, so that an
    // event does not reach the same handler twice.
    revenue.Reset();
    watched.Reset();
    auto& facade = VESTRA::Core::VESTRAAds::Instance();
    revenue = facade.OnAdRevenuePaid.Subscribe(&ForwardAdRevenue);
    watched = facade.OnAdWatched.Subscribe(&ForwardAdWatched);
}

}  // namespace Vorn::Installers
