/*
 * Counts sessions and finished games and asks for a rating when a chain of checks lets it.
 * OnGameOver raises the game count and tries the prompt; TryIncrementSession must have run before
 * that, as the session count is 0 until then. The button handlers write preferences that the
 * checks read later: a five-star answer ends the prompts for good, and a close holds them off for
 * a day.
 */
#include "Project/Scripts/Controllers/Controller_Rate_Us.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "Plugins/KQ/Runtime/DateTime.h"
#include "Plugins/KQ/Runtime/TimeSpan.h"
#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/UI/Panel_Rate_Us.h"
#include "engine/core/Delegate.h"
#include "engine/core/Prefs.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Controllers {

namespace {

/// The whole text as a signed 64-bit integer, blanks around it allowed.
std::optional<std::int64_t> ReadInt64(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars accepts no plus sign, so it is stepped over: " +42 " reads as 42.
    if (begin < end && text[begin] == '+') ++begin;
    std::int64_t value = 0;
    const auto [at, error] = std::from_chars(text.data() + begin, text.data() + end, value);
    // The number must fill the text: "12a", an empty text and a value beyond 64 bits all give
    // nullopt.
    if (error != std::errc() || at != text.data() + end || begin == end) return std::nullopt;
    return value;
}

bool CountsOnlyWins() {
    return PKWRemoteConfigManager::GetBoolValue(Controller_Rate_Us::RateUsLevelCountingOnlySuccessKey, false);
}

}  // namespace

Sources_Rate_Us Sources_Rate_Us::Live() {
    Sources_Rate_Us sources;
    sources.NowTicks = [] { return KQ::DateTime::UtcNow().Ticks(); };
    sources.StartReview = [] {
        if (auto* sdk = VESTRA::Core::VESTRA::Instance()) sdk->StartReviewCoroutine();
    };
    return sources;
}

Controller_Rate_Us::Controller_Rate_Us(UI::Panel_Rate_Us& rateUsPanel, Sources_Rate_Us sources)
    : _rateUsPanel(&rateUsPanel), _sources(std::move(sources)) {
    rateUsPanel.OnRateClicked.Add(Engine::Delegate<void()>::Bind(this, &Controller_Rate_Us::OnRateClicked));
    rateUsPanel.OnCloseClicked.Add(Engine::Delegate<void()>::Bind(this, &Controller_Rate_Us::OnCloseClicked));
    _isListening = true;
}

Controller_Rate_Us::~Controller_Rate_Us() { Dispose(); }

void Controller_Rate_Us::Dispose() {
    if (!std::exchange(_isListening, false)) return;
    auto* panel = _rateUsPanel.Get();
    if (!panel) return;
    panel->OnRateClicked.Remove(Engine::Delegate<void()>::Bind(this, &Controller_Rate_Us::OnRateClicked));
    panel->OnCloseClicked.Remove(Engine::Delegate<void()>::Bind(this, &Controller_Rate_Us::OnCloseClicked));
}

// Works once per object. With a threshold of 3, saved counts 0 to 3 go up by one and are saved,
// while a saved 4 is only read; that is enough, since TryShowPanel merely asks whether the count
// reaches the threshold.
void Controller_Rate_Us::TryIncrementSession() {
    if (_isSessionIncremented) return;
    _sessionsCount = Engine::Prefs::GetInt(SessionCountKey, 0);
    const int threshold = PKWRemoteConfigManager::GetIntValue(RateUsShowSessionKey, 0);
    _isSessionIncremented = true;
    // The saved count stops one above the threshold.
    if (_sessionsCount > threshold) return;
    ++_sessionsCount;
    Engine::Prefs::SetInt(SessionCountKey, _sessionsCount);
    Engine::Prefs::Save();
}

void Controller_Rate_Us::OnGameOver(bool isWin) {
    // With the wins-only setting, a loss neither counts nor leads to a prompt.
    if (CountsOnlyWins() && !isWin) return;
    ++_levelPlayedCount;
    TryShowPanel();
}

bool Controller_Rate_Us::IsWithinHoursOfLastClose() const {
    if (!Engine::Prefs::HasKey(RateUsLastTimeKey)) return false;
    const auto closed = ReadInt64(Engine::Prefs::GetString(RateUsLastTimeKey, ""));
    if (!closed) return false;  // unreadable counts as absent
    // Ticks are subtracted as integers and only the difference becomes a double, as present-day
    // tick counts are too large for a double to hold exactly. A close 23.5 h ago still blocks the
    // prompt, one 24 h ago does not.
    const double hours =
        static_cast<double>(_sources.NowTicks() - *closed) / static_cast<double>(KQ::TimeSpan::TicksPerHour);
    return hours < HoursToShowRateUs;
}

void Controller_Rate_Us::TryShowPanel() {
    if (PKWRemoteConfigManager::GetBoolValue(RateUsBlockKey, false)) return;
    if (_rateUsShowedInCurrentSession) return;
    if (Engine::Prefs::GetInt(IsPlayerSendRateKey, 0) == 1) return;
    const int showed = Engine::Prefs::GetInt(RateUsShowedKey, 0);
    // Saved counts 0, 1 and 2 pass, which makes three prompts.
    if (showed > 2) return;
    if (IsWithinHoursOfLastClose()) return;
    if (_sessionsCount < PKWRemoteConfigManager::GetIntValue(RateUsShowSessionKey, 0)) return;
    if (_levelPlayedCount < PKWRemoteConfigManager::GetIntValue(RateUsShowLevelKey, 0)) return;

    if (PKWRemoteConfigManager::GetIntValue(RateUsTypeKey, 0) != 0) {
        if (_sources.StartReview) _sources.StartReview();
    } else if (auto* panel = _rateUsPanel.Get()) {
        panel->Show();
    }
    // A prompt counts when it is shown, not when it is answered, so one left unanswered still uses
    // up this run and one of the three.
    _rateUsShowedInCurrentSession = true;
    Engine::Prefs::SetInt(RateUsShowedKey, showed + 1);
    Engine::Prefs::Save();
}

std::string Controller_Rate_Us::ShowReason() const {
    return "Levels played count " + std::to_string(_levelPlayedCount) +
           ", need calculate only win: " + (CountsOnlyWins() ? "True" : "False");
}

void Controller_Rate_Us::OnRateClicked() {
    auto* panel = _rateUsPanel.Get();
    const int stars = panel ? panel->CurrentStarsCount() : 0;
    Analytics::EventLog_Game().LogRateUsEvent(ShowReason(), stars);
    // Fewer stars are logged, but the panel stays open and nothing is saved.
    if (stars != RequiredStarsCount) return;
    if (_sources.StartReview) _sources.StartReview();
    if (panel) panel->Hide();
    Engine::Prefs::SetInt(IsPlayerSendRateKey, 1);
    Engine::Prefs::Save();
}

void Controller_Rate_Us::OnCloseClicked() {
    // Kept as text because a tick count does not fit an int; ReadInt64 parses it back.
    Engine::Prefs::SetString(RateUsLastTimeKey, std::to_string(_sources.NowTicks()));
    Engine::Prefs::Save();
    if (auto* panel = _rateUsPanel.Get()) panel->Hide();
    Analytics::EventLog_Game().LogRateUsEvent(ShowReason(), 0);
}

}  // namespace Vorn::Controllers
