#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"

#include <stdexcept>

#include "engine/outside/RemoteConfig.h"
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"

namespace VESTRA::Internal {

namespace {

using Utils::NumberStyle;

Core::Log& Logger() { return Core::Log::Instance(); }

std::invalid_argument FormatError(std::string_view text) {
    return std::invalid_argument("Input string '" + std::string(text) + "' was not in a correct format.");
}

bool TryParseFloatText(std::string_view text, double& value) {
    return Utils::TryParseDouble(text, NumberStyle::FloatWithGroups, value);
}

}  // namespace

void Config_VESTRA_Game::Init() {
    _defaults.emplace();
    _remoteData.emplace();
    AddDefaults();
    _cancellation = std::make_unique<Outside::CancellationSource>();
    // Three failures in a row open the circuit for 5 s; opening needs no action of its own.
    _circuitBreaker = std::make_unique<Outside::CircuitBreaker>(
        3, 5.0, [](std::exception_ptr, double) {}, [] { Logger().Warn("RPC: Closing the circuit", "Init"); },
        [] { Logger().Warn("RPC: Half-open: Next call decides if we continue", "Init"); });
}

void Config_VESTRA_Game::OnApplicationQuit() {
    if (_cancellation) _cancellation->Cancel();
}

Outside::CancellationToken Config_VESTRA_Game::CancellationToken() const {
    return _cancellation ? _cancellation->Token() : Outside::CancellationToken{};
}

void Config_VESTRA_Game::AddDefaults() {
    if (!_defaults) _defaults.emplace();
    for (const auto& [key, value] : Defaults_Global_Config) {
        if (!_defaults->emplace(std::string(key), std::string(value)).second)
            throw std::logic_error("An item with the same key has already been added. Key: " + std::string(key));
    }
}

std::string Config_VESTRA_Game::GetValue(std::string_view key) {
    if (_remoteData) {
        // Asked every few frames; the key is spelt out in a kept buffer, not a new string each time.
        static std::string wanted;
        wanted.assign(key);
        auto it = _remoteData->find(wanted);
        if (it != _remoteData->end()) return it->second;
    }
    if (_defaults) {
        auto it = _defaults->find(key);
        if (it != _defaults->end()) return it->second;
    }
    if (_remoteData) {
        Logger().Warn("Requested key " + std::string(key) + " was neither in Remote or defaults", "GetValue");
    } else {
        Logger().Warn("Remote Data was null and requested key " + std::string(key) + " was not found in defaults",
                      "GetValue");
    }
    return "";
}

std::int32_t Config_VESTRA_Game::GetIntValue(std::string_view key) {
    std::string text = GetValue(key);
    if (text.empty()) return -1;
    std::int32_t value = 0;
    if (Utils::TryParseInt32(text, value)) return value;
    Logger().Exception(FormatError(text), "GetIntValue");
    return -1;
}

bool Config_VESTRA_Game::GetBoolValue(std::string_view key) {
    std::string text = GetValue(key);
    if (text.empty()) return false;
    std::int32_t value = 0;
    if (Utils::TryParseInt32(text, value)) return value == 1;
    Logger().Exception(FormatError(text), "GetBoolValue");
    return false;
}

double Config_VESTRA_Game::GetDoubleValue(std::string_view key) {
    std::string text = GetValue(key);
    if (text.empty()) return -1;
    double value = 0;
    if (TryParseFloatText(text, value)) return value;
    Logger().Exception(FormatError(text), "GetDoubleValue");
    return -1;
}

float Config_VESTRA_Game::GetFloatValue(std::string_view key) {
    std::string text = GetValue(key);
    if (text.empty()) return -1;
    double value = 0;
    if (TryParseFloatText(text, value)) return static_cast<float>(value);
    Logger().Exception(FormatError(text), "GetFloatValue");
    return -1;
}

bool Config_VESTRA_Game::HasOverride(std::string_view overrideKey) {
    try {
        return !RemoteConfigText(overrideKey).empty();
    } catch (...) {
        return false;
    }
}

std::int32_t Config_VESTRA_Game::GetIntValueWithOverride(std::string_view key, std::string_view overrideKey) {
    if (!HasOverride(overrideKey)) return GetIntValue(key);
    std::string text = RemoteConfigText(overrideKey);
    std::int32_t value = 0;
    if (!Utils::TryParseInt32(text, value)) throw FormatError(text);
    return value;
}

std::string Config_VESTRA_Game::GetStringValueWithOverride(std::string_view key, std::string_view overrideKey) {
    if (HasOverride(overrideKey)) return RemoteConfigText(overrideKey);
    return GetValue(key);
}

bool Config_VESTRA_Game::HasStepbackRemoteConfigOverride() {
    try {
        std::int32_t value = 0;
        return Utils::TryParseInt32(RemoteConfigText("sb"), value) && value != -1;
    } catch (...) {
        return false;
    }
}

std::string Config_VESTRA_Game::RemoteConfigText(std::string_view key) {
    return Outside::RemoteConfig::GetValue(std::string(key)).StringValue;
}

std::map<std::string, std::string>& Config_VESTRA_Game::GetRemoteData() {
    if (!_remoteData) _remoteData.emplace();
    return *_remoteData;
}

}  // namespace VESTRA::Internal
