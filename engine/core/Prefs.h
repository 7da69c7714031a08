#pragma once

#include <string>

namespace Engine {

/// The current runtime's preference store (see PreferenceStore). Main thread only.
class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the pending changes in one transaction now. Without it they are written within a
    /// second (PreferenceFlush), on pause and focus loss, and at quit.
    static bool Save();
};

}  // namespace Engine
