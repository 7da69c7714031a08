/*
 * Reports launches, game entries, play time, ads, purchases and level results to the event
 * analytics, and some of them to the attribution SDK as well. Most events are built in one
 * parameter map shared with AnalyticsController, which is cleared, filled and sent in a single
 * run. Init closes the gate for user data and subscribes the quit-time report;
 * LogEvent_AppLaunched opens the gate, and until then OnQuit does nothing and the super properties
 * get no player values. Launch count, first-launch date and payer state live in the preference
 * store, so the order of reading and writing them decides what is reported.
 */
#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"

#include <cmath>
#include <exception>

#include "Plugins/KQ/Runtime/Exceptions.h"
#include "Plugins/KQ/Runtime/Expansion_DateTime.h"
#include "Plugins/KQ/Runtime/Expansion_Log.h"
#include "Project/Scripts/Analytics/AnalyticsController.h"
#include "Project/Scripts/AppEvent/Constants.h"
#include "Project/Scripts/AppEvent/Helper_Billing.h"
#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/UI/Text_Challenge_Position.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Prefs.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/outside/Attribution.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/EventAnalytics.h"
#include "engine/reactive/MainThreadDispatcher.h"

namespace Vorn::AppEvent {
namespace {

using Analytics::AnalyticsController;
using Vestra::Constants;

// Reports can run while there is no save manager; the id then reads as empty, and Gold below reads
// as 0.
std::string UserIdOrEmpty() {
    auto* save = Data::Manager_Save::Instance();
    return save ? save->UserData().UserId : "";
}

int Gold() {
    auto* save = Data::Manager_Save::Instance();
    return save ? save->GetCurrency(Data::CurrencyType::Gold) : 0;
}

// Cuts off the fraction: 59.9 seconds count as 59.
int WholeRunSeconds() { return static_cast<int>(Engine::Time::UnscaledTime()); }

// Maps days since the first launch to the highest step reached: 3 and 4 give "Login_3day", 5 and 6
// give "Login_5day", 7 and more give "Login_7day". Day 0, or a negative count after the clock was
// set back, gives null and the caller sends nothing.
const char* LoginDayEvent(int days) {
    if (days > 6) return "Login_7day";
    if (days > 4) return "Login_5day";
    if (days > 2) return "Login_3day";
    if (days == 2) return "Login_2day";
    if (days == 1) return "Login_1day";
    return nullptr;
}

}  // namespace

void Manager_ThinkingAnalytics::OnAwake() {
    // The streams this manager listens to run on the engine's dispatcher; it is set up here, as
    // the first stream user of the process.
    Engine::MainThreadDispatcher::Initialize();
}

// This is the controller's own map, not a copy. Whatever one event leaves in it would go out with
// the next, so clear it before filling.
Outside::Properties& Manager_ThinkingAnalytics::parameters() { return AnalyticsController::Parameters; }

std::string Manager_ThinkingAnalytics::CurrentLevelText() { return UI::ChallengePositionText(); }

// Falls back to the running version while no first launch has stored one.
std::string Manager_ThinkingAnalytics::RegisterVersionOrCurrent() {
    return Engine::Prefs::GetString(Constants::RegisterVersion, Outside::DeviceFacts::Current().ApplicationVersion);
}

// --- start

void Manager_ThinkingAnalytics::Init() {
    _canLogUserData = false;
    isAppLaunched = false;
    // The handle is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with this temporary lambda at the end of the statement, before the
    // wait is over.
    [](Engine::Handle<Manager_ThinkingAnalytics> self) -> Engine::Task<> {
        co_await Engine::Tasks::WaitUntil([] { return Engine::MainThreadDispatcher::IsInitialized(); });
        auto* manager = self.Get();
        // The manager may have been destroyed during the wait.
        if (!manager) co_return;
        using Engine::MainThreadDispatcher;
        // Going to the background can raise both a pause and a focus loss, so OnQuit may run twice
        // in a row; it copes by sending only the time since its last report.
        auto going = MainThreadDispatcher::OnApplicationPauseAsObservable().Where([](const bool& p) { return p; });
        auto losing = MainThreadDispatcher::OnApplicationFocusAsObservable().Where([](const bool& f) { return !f; });
        auto quitting = MainThreadDispatcher::OnApplicationQuitAsObservable().Select([](const auto&) { return true; });
        manager->_quitSubscription = Engine::Merge(going, losing, quitting).Subscribe([self](const bool&) {
            if (auto* m = self.Get()) m->OnQuit();
        });
    }(Engine::Handle<Manager_ThinkingAnalytics>(this))
                                                              .Forget();
}

Engine::Task<> Manager_ThinkingAnalytics::LogEvent_AppLaunched() {
    try {
        _canLogUserData = true;
        // Read before LogAppEvent_FirstLaunch below sets the key, otherwise the login event could
        // not tell a first launch.
        const int firstOpen = Engine::Prefs::GetInt(Constants::KeyFirstGameOpen, 0);
        if (firstOpen == 0)
            Engine::Prefs::SetString(Constants::RegisterVersion, Outside::DeviceFacts::Current().ApplicationVersion);

        const int days = GetConnectedDays();
        // Counts the launches before this one: the first launch sends first_login true with
        // login_times 0, the second sends false with 1.
        const int count = Engine::Prefs::GetInt(Constants::LoginCount, 0);
        const Outside::Properties map{{"first_login", count <= 0}, {"login_times", count}, {"login_days", days}};

        AnalyticsController::LogAppEvent_Ta_Login(UserIdOrEmpty(), map, firstOpen == 0);
        Outside::Attribution::Event("login", map);
        if (const char* dayEvent = LoginDayEvent(days)) AnalyticsController::LogEvent(dayEvent, &map);

        LogAppEvent_FirstLaunch();
        LogEvent_PlayerInfo();
        // Written last, so a launch whose report threw on the way is not counted.
        Engine::Prefs::SetInt(Constants::LoginCount, Engine::Numbers::SaturatingAdd(count, 1));
    } catch (const std::exception& e) {
        Engine::Log::Exception(std::string("The launch report stopped: ") + e.what());
    }
    co_return;
}

// Counts full 24-hour spans, not calendar days: a first launch at 23:00 gives 0 at 22:00 the next
// day and 1 at 23:00. The first call also stores the start date, so it is not a pure read.
int Manager_ThinkingAnalytics::GetConnectedDays() {
    const KQ::DateTime now = KQ::DateTime::UtcNow();
    const std::string stored = Engine::Prefs::GetString(Constants::FirstLoginDateTime, "");
    if (stored.empty()) {
        Engine::Prefs::SetString(Constants::FirstLoginDateTime, KQ::Expansion::ToEpochSecondsStr(now));
        return 0;
    }
    try {
        const KQ::DateTime first = KQ::Expansion::FromEpochSeconds(stored);
        // Truncation is towards zero, so a clock set back by half a day still gives 0, and one set
        // back by a day and a half gives -1.
        return static_cast<int>(std::trunc((now - first).TotalDays()));
    } catch (const std::exception& e) {
        // The stored date stays as it is; the report goes on as on a first day.
        Engine::Log::Error("The saved \"" + std::string(Constants::FirstLoginDateTime) + "\" is no date-time (" +
                           stored + "); the days since the first launch count as 0: " + e.what());
        return 0;
    }
}

void Manager_ThinkingAnalytics::LogAppEvent_FirstLaunch() {
    AnalyticsController::LogAppEvent_Ta_FirstLaunch();
    // The call above runs on each launch; the key limits the rest to one time per installation's
    // preferences.
    if (Engine::Prefs::GetInt(Constants::KeyFirstGameOpen, 0) != 0) return;
    // Set before the events go out, so a failure while sending does not repeat them on the next
    // launch.
    Engine::Prefs::SetInt(Constants::KeyFirstGameOpen, 1);
    AnalyticsController::ClearParameters(parameters());
    AnalyticsController::LogEvent("firstopen", nullptr);
    Outside::Attribution::Event("firstopen");
}

void Manager_ThinkingAnalytics::LogEvent_PlayerInfo() {
    AnalyticsController::ClearParameters(parameters());
    AnalyticsController::AddParameter(parameters(), "is_payer", Engine::Prefs::GetInt(Constants::FirstPay, 0) == 1);
    // The comparison stays in float on purpose of equality: a stored 0.01f meets the 0.01f limit,
    // but would fall just short of the double 0.01.
    AnalyticsController::AddParameter(parameters(), "is_ad0.01",
                                      Engine::Prefs::GetFloat(AnalyticsController::KeyAdCashEarnings, 0.0f) >= 0.01f);
    Outside::Attribution::Event("player_info", parameters());
}

void Manager_ThinkingAnalytics::LogEvent_EnterGame() {
    const std::string stored = Engine::Prefs::GetString(Constants::FirstDateTime, "");
    const KQ::DateTime now = KQ::DateTime::Now();
    // Stays true when nothing is stored or the stored text cannot be read; the write further down
    // then replaces that text.
    bool isDailyFirstEnter = true;
    if (!stored.empty()) {
        try {
            const KQ::DateTime last = KQ::Expansion::FromEpochSeconds(stored);
            // All three parts are needed: 5 March and 5 April share the day, and the same date a
            // year later shares day and month.
            isDailyFirstEnter = last.Day() != now.Day() || last.Month() != now.Month() || last.Year() != now.Year();
        } catch (const std::exception& e) {
            Engine::Log::Error("The saved \"" + std::string(Constants::FirstDateTime) + "\" is no date-time (" +
                               stored + "); this entry counts as the first of the day: " + e.what());
        }
    }
    AnalyticsController::ClearParameters(parameters());
    AnalyticsController::AddParameter(parameters(), "is_daily_first_enter", isDailyFirstEnter);
    AnalyticsController::LogAppEvent_Ta("enter_game", parameters());
    // The latest entry is kept, so the next one compares with it: the flag is true once per day.
    Engine::Prefs::SetString(Constants::FirstDateTime, KQ::Expansion::ToEpochSecondsStr(now));
    // Entering the game also refreshes the user values and play time, provided the launch has been
    // reported.
    OnQuit();
}

void Manager_ThinkingAnalytics::OnQuit() {
    if (!_canLogUserData) return;
    AnalyticsController::LogAppEvent_Ta_UserSet({{"user_name", UserIdOrEmpty()},
                                                 {"reg_appversion", RegisterVersionOrCurrent()},
                                                 {"current_level", CurrentLevelText()},
                                                 {"current_gold", Gold()}},
                                                false);
    try {
        const int now = WholeRunSeconds();
        // The service adds up what it is sent, so only the new part goes out; -1 means nothing was
        // reported in this run. Reports at 40 and 100 seconds send 40 and then 60.
        const int played = _lastLogoutTime == -1 ? now : now - _lastLogoutTime;
        AnalyticsController::LogAppEvent_Ta_UserAdd({{"total_play_time", played}});
        // Moved on after the send, so if sending throws, the next report still covers this span.
        _lastLogoutTime = now;
        KQ::Expansion::Log("打点：OnQuit");
    } catch (const std::exception& e) {
        // Logged only: the report runs from the streams and the frame loop, which must go on.
        Engine::Log::Exception(std::string("The quit-time report failed: ") + e.what());
    }
}

void Manager_ThinkingAnalytics::UpdateSuperPropertiesEventTime() {
    // Starts from the current set so that properties not named here survive; the changes take
    // effect with SetSuperProperties at the end.
    Outside::Properties super = Outside::EventAnalytics::GetSuperProperties();
    super.Set("event_time", AnalyticsController::DateText(KQ::DateTime::UtcNow()));
    // Before the launch report, just the time and the debug flag are refreshed, and the player
    // values keep whatever they had.
    if (_canLogUserData) {
        super.Set("reg_appversion", RegisterVersionOrCurrent());
        super.Set("account_id", UserIdOrEmpty());
        super.Set("current_level", CurrentLevelText());
        super.Set("current_gold", Gold());
        super.Set("is_pay", Engine::Prefs::GetInt(Constants::FirstPay, 0) == 1);
        super.Set("total_revenue",
                  AnalyticsController::FloatValue(Engine::Prefs::GetFloat(Constants::TotalRevenue, 0.0f)));
        super.Set("total_purchase_time", Engine::Prefs::GetInt(Constants::TotalPurchaseTime, 0));
    }
    super.Set("IS_DEBUG", false);
    Outside::EventAnalytics::SetSuperProperties(super);
}

// --- ads

void Manager_ThinkingAnalytics::Started_On_Ad(const std::string& position) {
    AnalyticsController::ClearParameters(parameters());
    AnalyticsController::AddParameter(parameters(), "ads_position", position);
    AnalyticsController::LogAppEvent_Ta("advertisement", parameters());
}

void Manager_ThinkingAnalytics::Rewarded_On_Ad(const std::string& position, const std::string& adsType) {
    // Adds one to the user's running total, separately from the event below, which describes this
    // single ad.
    AnalyticsController::LogAppEvent_Ta_UserAdd({{"total_ad_num", 1}});
    AnalyticsController::ClearParameters(parameters());
    AnalyticsController::AddParameter(parameters(), "ads_position", position);
    AnalyticsController::AddParameter(parameters(), "ads_type", adsType);
    AnalyticsController::LogAppEvent_Ta("complete_ad", parameters());
}

// --- purchases

void Manager_ThinkingAnalytics::PutRechargeParameters(const Configs::ShopIapItem& shopIapItem,
                                                      const Outside::Product& product) {
    // Clears the map first, so callers must add extra values such as fail_reason after this call.
    AnalyticsController::ClearParameters(parameters());
    AnalyticsController::AddParameter(parameters(), "pay_type", product.Metadata.IsoCurrencyCode);
    AnalyticsController::AddParameter(parameters(), "pay_amount",
                                      AnalyticsController::FloatValue(shopIapItem.LocalPrice));
    AnalyticsController::AddParameter(parameters(), "pay_reason", product.Definition.Id);
    // True as long as FirstPay is not yet stored, so the key has to be written after the report,
    // not before.
    AnalyticsController::AddParameter(parameters(), "is_first_pay", Engine::Prefs::GetInt(Constants::FirstPay, 0) == 0);
}

void Manager_ThinkingAnalytics::LogEvent_Recharge(const Configs::ShopIapItem& shopIapItem,
                                                  const Outside::Product* product) {
    if (!product) return;
    PutRechargeParameters(shopIapItem, *product);
    AnalyticsController::LogAppEvent_Ta("recharge", parameters());
}

void Manager_ThinkingAnalytics::LogEvent_Purchase_Fail(const Configs::ShopIapItem& shopIapItem,
                                                       const Outside::Product* product, const std::string& failReason) {
    if (!product) return;
    PutRechargeParameters(shopIapItem, *product);
    AnalyticsController::AddParameter(parameters(), "fail_reason", failReason);
    AnalyticsController::LogAppEvent_Ta("recharge_fail", parameters());
}

void Manager_ThinkingAnalytics::LogEvent_SubscribeSuccess(const Configs::ShopIapItem& shopIapItem,
                                                          const Outside::Product* product) {
    if (!product) return;
    // The float price read as the decimal the player saw (0.99, not 0.9900000095).
    const double price = AnalyticsController::FloatValue(shopIapItem.LocalPrice);
    const int wasPayer = Engine::Prefs::GetInt(Constants::FirstPay, 0);
    // Parsed before anything is sent: an unreadable receipt throws Engine::JsonError out of this
    // method and no part of the purchase is reported.
    const Info_Receipt receipt = Helper_Billing::GetReceiptInfo(*product);

    // A local map, so the shared one is left untouched. The purchase count is the stored number as
    // it stands; this method does not raise it.
    const Outside::Properties map{{"order_id", receipt.OrderId},
                                  {"pay_type", product->Metadata.IsoCurrencyCode},
                                  {"pay_amount", price},
                                  {"pay_reason", product->Definition.Id},
                                  {"is_first_pay", wasPayer == 0},
                                  {"total_purchase_count", Engine::Prefs::GetInt(Constants::TotalPurchaseTime, 0)}};
    AnalyticsController::LogAppEvent_Ta("recharge_success", map);
    AnalyticsController::LogEvent("purchase", nullptr);
    Outside::Attribution::Event(product->Definition.Id, price);

    if (wasPayer == 0) {
        AnalyticsController::LogAppEvent_Ta_UserSet(
            {{"first_pay_time", AnalyticsController::DateText(AnalyticsController::T8())}}, true);
        AnalyticsController::LogEvent("is_payer", nullptr);
        // Zero means less than 24 hours since the first launch, but also a missing or unreadable
        // start date.
        if (GetConnectedDays() == 0) AnalyticsController::LogEvent("purchase_0day", nullptr);
    }
    // These are increments, not totals: a 0.99 purchase adds 1 and 0.99 to the user's sums.
    AnalyticsController::LogAppEvent_Ta_UserAdd({{"total_purchase_time", 1}, {"total_revenue", price}});
    AnalyticsController::LogAppEvent_Ta_UserSet(
        {{"last_pay_time", AnalyticsController::DateText(AnalyticsController::T8())},
         {"last_pay_price", price},
         {"last_pay_content", product->Definition.Id}},
        false);
}

// --- results

void Manager_ThinkingAnalytics::Complete_Level(const std::string& levelId, const std::string& isWin) {
    AnalyticsController::ClearParameters(parameters());
    AnalyticsController::AddParameter(parameters(), "level_id", levelId);
    AnalyticsController::AddParameter(parameters(), "win_or_lose", isWin);
    AnalyticsController::LogAppEvent_Ta("level_completed", parameters());
}

void Manager_ThinkingAnalytics::ConsumeDiamond() { AnalyticsController::LogEvent("gem_buy_item", nullptr); }

// Without the clear, level_id and win_or_lose from an earlier level result could go out with the
// guide step.
void Manager_ThinkingAnalytics::Complete_Guide(const std::string& step) {
    AnalyticsController::ClearParameters(parameters());
    AnalyticsController::AddParameter(parameters(), "guide_step", step);
    AnalyticsController::LogAppEvent_Ta("complete_guide", parameters());
}

}  // namespace Vorn::AppEvent
