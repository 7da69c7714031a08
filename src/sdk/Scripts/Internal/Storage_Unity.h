#pragma once

#include <string>

#include "sdk/Scripts/Core/Singleton_Auto.h"

namespace VESTRA::Internal {

/// The SDK's access to the preference store: every write and delete is saved to disk at once.
class Storage_Unity : public Core::Singleton_Auto<Storage_Unity> {
public:
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    bool HasKey(const std::string& key) const;
    void Delete(const std::string& key);

private:
    friend class Core::Singleton_Auto<Storage_Unity>;
    Storage_Unity() = default;
};

}  // namespace VESTRA::Internal
