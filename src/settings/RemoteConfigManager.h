#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

/// A "RemoteDefaults" text that cannot be read into the settings; the message names the entry.
class RemoteDefaults_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's settings: filled once at start-up from the resource "RemoteDefaults", then read
/// through typed getters that never fail (an absent or unreadable value gives the caller's default).
/// A value that the game-configuration backend's last reply holds under the same key outranks the
/// resource's. Main thread only.
class PKWRemoteConfigManager {
public:
    static constexpr const char* ResourceName = "RemoteDefaults";
    static constexpr const char* AbGroupKey = "ab_group";
    static constexpr const char* AbGroupDefaultValue = "default";

    // filling
    /// Loads "RemoteDefaults" and fills the settings, then calls `onComplete` (when set) before it
    /// returns. Throws RemoteDefaults_Error when the resource is missing or an entry is malformed;
    /// the entries before the bad one stay and `onComplete` is not called.
    static void Init(const std::function<void()>& onComplete);
    /// The same from a text already at hand.
    static void InitFromText(std::string_view text, const std::function<void()>& onComplete);

    // reading
    static std::string GetValue(const std::string& key, const std::string& defaultValue);
    static std::string GetStringValue(const std::string& key, const std::string& defaultValue);
    static std::int32_t GetIntValue(const std::string& key, std::int32_t defaultValue);
    static float GetFloatValue(const std::string& key, float defaultValue);
    static bool GetBoolValue(const std::string& key, bool defaultValue);

    /// The text a read starts from: the backend's value, else the resource's; absent when neither
    /// holds the key.
    static const std::string* Find(const std::string& key);
    /// Every setting as it was read from the resource, keys compared exactly.
    static const std::map<std::string, std::string>& Defaults();
    /// Set only by the remote fetch, which this build never runs.
    static bool FetchCompleted();

    /// Forgets every setting: the state of a process that has not started yet. For tests.
    static void Reset();
};
