/*
 * Keeps a price history for one ad format in the engine's preferences and derives from it the CPM
 * ceiling handed to the ad-mediation SDK. SetFirstCeiling works before the first impression from
 * prices of earlier runs, using the start mode and start step. SetCeiling works after a load: it
 * stores the new price, then picks a stored price by mode, validates it and multiplies it by the
 * step. Both share the first-impression flag, which SetCeiling clears, and both log standard
 * exceptions instead of passing them on.
 */
#include "sdk/Scripts/Ravlo/Ravlo_Format.h"

#include <exception>

#include "engine/core/Prefs.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"

namespace VESTRA::Ravlo {

namespace {

using Internal::Utils::InvariantText;

// These names become part of stored preference keys through SlotKey, so renaming one loses sight
// of the prices already saved.
constexpr const char* kFirstSessionFirst = "first_session_first";
constexpr const char* kFirstSessionLast = "first_session_last";
constexpr const char* kLastSessionFirst = "last_session_first";
constexpr const char* kLastSessionLast = "last_session_last";
constexpr const char* kHighest = "highest";

// Undefined and Rescan have no stored price and give null, which GetCpm turns into 0.
const char* SlotOf(Ravlo::Mode mode) {
    switch (mode) {
        case Ravlo::Mode::LastImpression: return kLastSessionLast;
        case Ravlo::Mode::FirstSessionFirstImpression: return kFirstSessionFirst;
        case Ravlo::Mode::FirstSessionLastImpression: return kFirstSessionLast;
        case Ravlo::Mode::LastSessionFirstImpression: return kLastSessionFirst;
        case Ravlo::Mode::Highest: return kHighest;
        default: return nullptr;
    }
}

bool IsFirstSession() {
    auto* analytics = Analytics::Analytics_VESTRA::Instance();
    // Without an analytics instance the session counts as a later one.
    return analytics && analytics->IsFirstSession;
}

}  // namespace

std::string Ravlo_Format::Key(const char* suffix) const { return "ravlo_" + Word() + suffix; }

std::string Ravlo_Format::SlotKey(const char* slot) const {
    return std::string("ravlo_") + slot + "_" + Word() + "_cpm";
}

bool Ravlo_Format::Enabled() {
    // Only a switch that reads as a non-zero integer turns the format on.
    if (!Ravlo::ReadSwitch(Key("_enabled"))) return false;
    return Ravlo::VersionMatched();
}

Ravlo::Mode Ravlo_Format::FormatMode() {
    // Only a defined mode is kept. While the setting is missing or out of range it is read again
    // on each call, so a value that arrives late still takes effect.
    if (_mode == Ravlo::Mode::Undefined) _mode = Ravlo::ChooseMode(Ravlo::ReadInt(Key("_mode")));
    return _mode;
}

Ravlo::Mode Ravlo_Format::StartMode() {
    if (_startMode == Ravlo::Mode::Undefined) _startMode = Ravlo::ChooseMode(Ravlo::ReadInt(Key("_start_mode")));
    return _startMode;
}

Ravlo::FirstSessionMode Ravlo_Format::FirstSessionMode() {
    if (_firstSessionMode == Ravlo::FirstSessionMode::Undefined)
        _firstSessionMode = Ravlo::ChooseFirstSessionMode(Ravlo::ReadInt(Key("_first_session_mode")));
    return _firstSessionMode;
}

// 0 in the cache means not read yet, so a configured 0 is returned but read again next time. Text
// that doesn't parse, "1,5" included, caches the fallback.
float Ravlo_Format::ReadStep(float& cache, const char* suffix, float fallback) {
    if (cache != 0.0f) return cache;
    const std::string key = Key(suffix);
    const std::string text = Internal::Config_VESTRA_Game::Instance().GetStringValueWithOverride(key, key);
    double value = 0.0;
    if (Internal::Utils::TryParseDouble(text, Internal::Utils::NumberStyle::Float, value)) {
        cache = static_cast<float>(value);
    } else {
        Ravlo::Log("failed to parse string (" + text + ") into float:  Input string was not in a correct format.");
        cache = fallback;
    }
    return cache;
}

float Ravlo_Format::Step() { return ReadStep(_step, "_step", Ravlo::DefaultStep); }
float Ravlo_Format::ResetStep() { return ReadStep(_resetStep, "_reset_step", Ravlo::DefaultResetStep); }
float Ravlo_Format::StartStep() { return ReadStep(_startStep, "_start_step", Ravlo::DefaultStartStep); }

// Must run while _firstImpression still has its old value, since that decides whether the
// last_session_first slot is written. Loads at 4, 9 and 6 in a first session, starting from empty
// slots, leave 4 in both "first" slots, 6 in both "last" slots and 9 in the highest.
void Ravlo_Format::SetCpm(float cpm) {
    Ravlo::Log("Saving current " + Word() + " CPM: " + InvariantText(cpm));
    if (IsFirstSession()) {
        // 0 stands for an empty slot; once filled, the first price of the first session is not
        // overwritten.
        if (Engine::Prefs::GetFloat(SlotKey(kFirstSessionFirst), 0.0f) == 0.0f)
            Engine::Prefs::SetFloat(SlotKey(kFirstSessionFirst), cpm);
        Engine::Prefs::SetFloat(SlotKey(kFirstSessionLast), cpm);
    }
    if (_firstImpression) Engine::Prefs::SetFloat(SlotKey(kLastSessionFirst), cpm);
    Engine::Prefs::SetFloat(SlotKey(kLastSessionLast), cpm);
    if (cpm > Engine::Prefs::GetFloat(SlotKey(kHighest), 0.0f)) Engine::Prefs::SetFloat(SlotKey(kHighest), cpm);
    Engine::Prefs::Save();
}

float Ravlo_Format::GetCpm(Ravlo::Mode mode) const {
    const char* slot = SlotOf(mode);
    return slot ? Engine::Prefs::GetFloat(SlotKey(slot), 0.0f) : 0.0f;
}

// Replaces a price that has fallen too far below the highest one. With a highest of 20 and a reset
// step of 0.1, 1.5 becomes 20 while 3 stays 3. An empty slot's 0 also becomes the highest,
// provided one is stored and the reset step is positive.
float Ravlo_Format::ValidateCpm(float cpm) {
    const float highest = Engine::Prefs::GetFloat(SlotKey(kHighest), 0.0f);
    return cpm < highest * ResetStep() && highest > 0.0f ? highest : cpm;
}

void Ravlo_Format::SetCeilingParameter(const std::string& adUnit, float ceiling) {
    // The value goes out as invariant text, so a comma-decimal locale can't alter it.
    _texts.SetExtraParameter(adUnit, Ravlo::CeilingParameter, InvariantText(ceiling));
    Ravlo::Log("Setting CPM ceiling for " + Word() + " to: " + InvariantText(ceiling));
}

void Ravlo_Format::SetCeiling(const std::string& adUnit, float cpm) {
    Ravlo::Log(_texts.TryingToSetCeiling + adUnit);
    if (cpm > 0.0f) {
        try {
            SetCpm(cpm);
            // Skipped when SetCpm throws, so the next load still counts as the first impression.
            _firstImpression = false;
        } catch (const std::exception& e) {
            Ravlo::LogError("failed to set current " + Word() + " cpm to environment: " + e.what());
        }
    } else {
        // A load without a positive price stores nothing but still uses up the first impression.
        _firstImpression = false;
    }
    try {
        const bool enabled = Enabled();
        const Ravlo::Mode mode = FormatMode();
        // Relies on the enum's order: Undefined and Rescan come first and get no ceiling. The
        // price was stored above, so LastImpression works on the ad just loaded: 4 with a step of
        // 2 gives 8.
        if (enabled && mode > Ravlo::Mode::Rescan) {
            const float c = ValidateCpm(GetCpm(mode));
            const float ceiling = c * Step();
            Ravlo::Log("Ceiling for " + Word() + " is: " + InvariantText(ceiling) + " with CPM: " + InvariantText(c));
            // A ceiling of 0 is not sent; a parameter set earlier is left as it is.
            if (ceiling > 0.0f) SetCeilingParameter(adUnit, ceiling);
        } else {
            Ravlo::Log(_texts.NotComputed + Ravlo::ModeString(mode));
        }
    } catch (const std::exception& e) {
        Ravlo::LogError("failed to set " + Word() + " extra parameter: " + e.what());
    }
}

void Ravlo_Format::SetFirstCeiling(const std::string& adUnit) {
    Ravlo::Log("Trying to set ceiling for first " + Word() + " Ad Unit: " + adUnit);
    try {
        const bool enabled = Enabled();
        const Ravlo::Mode mode = StartMode();
        // This test comes first, so after the first impression neither the switch nor the session
        // matters.
        if (!_firstImpression) {
            Ravlo::Log("Not the first " + Word() + " impression, returning...");
            return;
        }
        if (!enabled) {
            Ravlo::Log("Ravlo is disabled for " + Word() + ", returning...");
            return;
        }
        // In the first session the start mode is not used, as there are no earlier sessions to
        // take a price from; the first-session mode decides instead.
        if (IsFirstSession()) {
            const Ravlo::FirstSessionMode m = FirstSessionMode();
            if (m == Ravlo::FirstSessionMode::Smart) {
                SetFirstSessionFirstImpressionCeiling(adUnit);
            } else {
                Ravlo::Log("Ravlo is quitting for " + Word() +
                           " because its mode: " + Ravlo::FirstSessionModeString(m));
            }
            return;
        }
        if (mode > Ravlo::Mode::Rescan) {
            // Taken straight from the slot, without ValidateCpm: a stored 4 with a start step of 3
            // gives 12, and an empty slot gives 0 and sends nothing.
            const float cpm = GetCpm(mode);
            const float ceiling = cpm * StartStep();
            Ravlo::Log(_texts.FirstCeiling + InvariantText(ceiling) + " with CPM: " + InvariantText(cpm));
            if (ceiling > 0.0f) SetCeilingParameter(adUnit, ceiling);
        } else {
            Ravlo::Log("Ravlo is quitting for " + Word() + " because its mode: " + Ravlo::ModeString(mode));
        }
    } catch (const std::exception& e) {
        Ravlo::LogError("failed to set first " + Word() + " extra parameter: " + e.what());
    }
}

void Ravlo_Format::SetFirstSessionFirstImpressionCeiling(const std::string& adUnit) {
    Ravlo::Log("Setting ceiling for first " + Word() + " impression of first session with ad unit: " + adUnit);
}

// Rebuilds the object from its texts, which drops cached settings and the impression state; prices
// in the preferences stay.
void Ravlo_Format::ResetForTests() { *this = Ravlo_Format(_texts); }

}  // namespace VESTRA::Ravlo
