#pragma once

#include <string>

namespace VESTRA::Ravlo {

/// The core of Ravlo, the SDK's CPM-ceiling feature: its switches and modes, read from the SDK
/// settings (each key is also its own remote override key), and its log.
class Ravlo {
public:
    enum class Mode : int {
        Undefined = 0,
        Rescan = 1,
        LastImpression = 2,
        FirstSessionFirstImpression = 3,
        FirstSessionLastImpression = 4,
        LastSessionFirstImpression = 5,
        Highest = 6,
    };
    enum class FirstSessionMode : int { Undefined = 0, Rescan = 1, Smart = 2 };

    static constexpr float DefaultStep = 2.0f;
    static constexpr float DefaultStartStep = 3.0f;
    static constexpr float DefaultResetStep = 0.1f;
    /// The ad-mediation SDK's extra parameter that carries the ceiling.
    static constexpr const char* CeilingParameter = "mCv4b";

    /// "ravlo_version" is 1 (read until it is read as non-zero).
    static bool VersionMatched();
    static Mode ChooseMode(int mode);
    static FirstSessionMode ChooseFirstSessionMode(int mode);
    static std::string ModeString(Mode mode);
    static std::string FirstSessionModeString(FirstSessionMode mode);
    /// "[RAVLO]: " + text on the engine log while "ravlo_logs_enabled" is 1.
    static void Log(const std::string& text);
    static void LogError(const std::string& text);

    /// An integer setting: -1 when it is missing or does not read as an integer.
    static int ReadInt(const std::string& key);
    /// A switch setting: on only for an integer other than 0; missing or unreadable is off.
    static bool ReadSwitch(const std::string& key);

    /// Forgets the cached version and logging switch: the state of a fresh process. For tests.
    static void ResetForTests();

private:
    static inline bool _logConfigFetched = false;
    static inline bool _logsEnabled = false;
    static inline int _version = 0;
};

}  // namespace VESTRA::Ravlo
