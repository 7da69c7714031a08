#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Project/Scripts/UI/IController_Rate_Us.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"
#include "engine/reactive/IDisposable.h"

namespace Vorn::UI {
class Panel_Rate_Us;
}

namespace Vorn::Controllers {

/// What the rate-us prompt needs of the world besides its panel: the clock and the store review.
struct Sources_Rate_Us {
    /// The current UTC time in 100-ns ticks since 0001-01-01.
    std::function<std::int64_t()> NowTicks;
    /// Starts the store's in-app review flow and does not wait for it.
    std::function<void()> StartReview;

    /// The system's UTC clock and the SDK's review flow.
    static Sources_Rate_Us Live();
};

/// Decides after each finished game whether to ask for a rating: at most once a run of the
/// application, never after a five-star rating, at most three times ever, not within 24 hours of
/// a close, and only once the counted sessions and games reach the game settings' thresholds. It
/// then shows the star panel or starts the store review. Counters of the run live here; the rest
/// is in the preferences. Main thread only.
class Controller_Rate_Us : public UI::IController_Rate_Us, public Engine::IDisposable {
public:
    using Interfaces = Engine::Interfaces<UI::IController_Rate_Us, Engine::IDisposable>;

    static constexpr int HoursToShowRateUs = 24;
    static constexpr int RequiredStarsCount = 5;
    // game settings
    static constexpr const char* RateUsBlockKey = "rate_us_block";
    static constexpr const char* RateUsShowSessionKey = "rate_us_show_session";
    static constexpr const char* RateUsShowLevelKey = "rate_us_show_level";
    static constexpr const char* RateUsTypeKey = "rate_us_type";
    static constexpr const char* RateUsLevelCountingOnlySuccessKey = "rate_us_counting_only_success_levels";
    // preferences
    static constexpr const char* SessionCountKey = "session_count";
    static constexpr const char* RateUsShowedKey = "rate_us_showed";
    static constexpr const char* RateUsLastTimeKey = "last_rate_us_time";
    static constexpr const char* IsPlayerSendRateKey = "player_send_rate";

    /// Listens to the panel's two buttons until Dispose.
    Controller_Rate_Us(UI::Panel_Rate_Us& rateUsPanel, Sources_Rate_Us sources);
    ~Controller_Rate_Us() override;

    void OnGameOver(bool isWin) override;
    void TryIncrementSession() override;
    /// Stops listening to the panel; a second call does nothing.
    void Dispose() override;

    /// "Levels played count 3, need calculate only win: False".
    std::string ShowReason() const;
    int LevelPlayedCount() const { return _levelPlayedCount; }

private:
    void TryShowPanel();
    void OnRateClicked();
    void OnCloseClicked();
    /// "last_rate_us_time" is saved, reads as a tick count, and lies less than 24 h back.
    bool IsWithinHoursOfLastClose() const;

    /// A handle: the scene may go before the container that disposes this.
    Engine::Handle<UI::Panel_Rate_Us> _rateUsPanel;
    Sources_Rate_Us _sources;
    int _levelPlayedCount = 0;
    int _sessionsCount = 0;
    bool _isSessionIncremented = false;
    bool _rateUsShowedInCurrentSession = false;
    bool _isListening = false;
};

}  // namespace Vorn::Controllers
