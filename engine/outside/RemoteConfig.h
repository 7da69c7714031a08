#pragma once

#include <functional>
#include <string>

namespace Outside {

enum class ConfigValueSource { StaticValue, DefaultValue, RemoteValue };

struct ConfigValue {
    std::string StringValue;
    ConfigValueSource Source = ConfigValueSource::StaticValue;
};

enum class LastFetchStatus { Success, Failure, Pending };

/// Stand-in of the suite's remote-configuration service (its default
/// instance). Main thread only. Every key is empty until a test sets it.
class RemoteConfig {
public:
    /// The value under the key; an unknown key gives an empty static value.
    /// Throws std::runtime_error when a test made reads fail.
    static ConfigValue GetValue(const std::string& key);
    /// Answers after 0.3 s on the main thread.
    static void Fetch(double cacheExpirationSeconds, std::function<void()> onDone);
    static LastFetchStatus GetLastFetchStatus();
    /// Answers at the next `Tick` with whether fetched values were activated.
    static void Activate(std::function<void(bool)> onDone);

    struct Test {
        /// The key now holds this remote value (as if fetched and activated).
        static void SetValue(const std::string& key, const std::string& value);
        static void ClearValues();
        /// A non-empty message makes every `GetValue` throw it.
        static void FailReads(const std::string& message);
        static void SetFetchSucceeds(bool succeeds);
    };

    static void Reset();
};

}  // namespace Outside
