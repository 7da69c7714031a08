/*
 * Reads Ravlo's integer settings, maps them to modes and writes its log. Every integer goes
 * through one reader that treats a missing value, unreadable text and a standard exception alike,
 * as no value. The version and the logging switch are cached in static members, so later changes
 * to those settings may go unseen until the process restarts.
 */
#include "sdk/Scripts/Ravlo/Ravlo.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"

namespace VESTRA::Ravlo {

namespace {
// The setting's text with its override; a failing remote read counts as no value.
std::optional<std::int32_t> ReadInteger(const std::string& key) {
    try {
        const std::string text = Internal::Config_VESTRA_Game::Instance().GetStringValueWithOverride(key, key);
        std::int32_t value = 0;
        if (Internal::Utils::TryParseInt32(text, value)) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}
}  // namespace

// -1 lies outside the accepted mode numbers and differs from 1, so a missing setting ends as an
// undefined mode, an unmatched version or a disabled log.
int Ravlo::ReadInt(const std::string& key) { return ReadInteger(key).value_or(-1); }

bool Ravlo::ReadSwitch(const std::string& key) {
    const auto value = ReadInteger(key);
    return value && *value != 0;
}

bool Ravlo::VersionMatched() {
    // 0 means not read yet. A missing setting yields -1, which is cached like a real version; only
    // a setting of 0 is read again.
    if (_version == 0) {
        _version = ReadInt("ravlo_version");
        Log("WELCOME TO RAVLO VERSION: " + std::to_string(_version));
    }
    return _version == 1;
}

// 3 gives FirstSessionFirstImpression; 0, 7 and -1 give Undefined. The range must follow the enum
// when a mode is added.
Ravlo::Mode Ravlo::ChooseMode(int mode) { return mode >= 1 && mode <= 6 ? static_cast<Mode>(mode) : Mode::Undefined; }

Ravlo::FirstSessionMode Ravlo::ChooseFirstSessionMode(int mode) {
    if (mode == 1) return FirstSessionMode::Rescan;
    if (mode == 2) return FirstSessionMode::Smart;
    return FirstSessionMode::Undefined;
}

std::string Ravlo::ModeString(Mode mode) {
    switch (mode) {
        case Mode::Undefined: return "Undefined";
        case Mode::Rescan: return "Rescan";
        case Mode::LastImpression: return "Last Impression";
        case Mode::FirstSessionFirstImpression: return "First Session - First Impression";
        case Mode::FirstSessionLastImpression: return "First Session - Last Impression";
        case Mode::LastSessionFirstImpression: return "Last Session - First Impression";
        case Mode::Highest: return "Highest";
    }
    // Reached only by a value that was cast into the enum without being one of its members.
    return "Unknown";
}

std::string Ravlo::FirstSessionModeString(FirstSessionMode mode) {
    switch (mode) {
        case FirstSessionMode::Undefined: return "Undefined";
        case FirstSessionMode::Rescan: return "Rescan";
        case FirstSessionMode::Smart: return "Smart";
    }
    return "Unknown";
}

namespace {
bool LogsEnabled(bool& fetched, bool& enabled) {
    if (!fetched) {
        // Set before the read, so a log call made during that read would find the switch still off
        // instead of starting another read.
        fetched = true;
        enabled = Ravlo::ReadInt("ravlo_logs_enabled") == 1;
    }
    return enabled;
}
}  // namespace

void Ravlo::Log(const std::string& text) {
    if (LogsEnabled(_logConfigFetched, _logsEnabled)) Engine::Log::Info("[RAVLO]: " + text);
}

void Ravlo::LogError(const std::string& text) {
    if (LogsEnabled(_logConfigFetched, _logsEnabled)) Engine::Log::Error("[RAVLO]: " + text);
}

void Ravlo::ResetForTests() {
    _logConfigFetched = false;
    _logsEnabled = false;
    _version = 0;
}

}  // namespace VESTRA::Ravlo
