#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Vorn::Data {

/// The save file of older versions, "savefile.json" in the persistent data folder: a JSON object
/// of named data blocks (each an object), stored as plain JSON or scrambled (the UTF-8 bytes of
/// the JSON, each XORed with the password's bytes in turn, as standard Base64). Construction reads
/// it when it exists; the file is never changed except by ClearData. Main thread only.
class Data_Persistence_Core {
public:
    static constexpr const char* SaveFileName = "savefile.json";

    /// How a member of a block stands in the file.
    enum class Member { Absent, Read, WrongType };

    /// The password older versions scrambled the file with: the build setting
    /// VORN_LEGACY_SAVE_PASSWORD, empty when the build gives none (then scrambled files are not read).
    static std::string PassForDecryptData();

    /// Reads `folder`/savefile.json (the persistent data folder when empty) with `password`
    /// (PassForDecryptData when absent). A file that cannot be read is logged as an error and stays.
    explicit Data_Persistence_Core(std::filesystem::path folder = {},
                                   std::optional<std::string> password = std::nullopt);

    /// The file existed and was parsed.
    bool HasPersistenceSaveData = false;

    // typed reads: the type's default (0, null, false, 0) when the file was not read, the block is
    // absent or empty, the member is absent, or it holds another type
    int GetInt(const std::string& block, const std::string& key) const;
    std::optional<std::string> GetString(const std::string& block, const std::string& key) const;
    bool GetBool(const std::string& block, const std::string& key) const;
    float GetFloat(const std::string& block, const std::string& key) const;
    /// The member as an array of T; empty in the same cases.
    template <class T>
    std::vector<T> GetArrayValue(const std::string& block, const std::string& key) const {
        std::vector<T> result;
        TryGet(block, key, result);
        return result;
    }
    /// The member's text as the name of a member of E (one with JsonEnumNames); E's zero value
    /// when the text is absent or empty, and (logged) when it names no member.
    template <class E>
    E GetEnum(const std::string& block, const std::string& key) const {
        const auto text = GetString(block, key);
        if (!text || text->empty()) return E{};
        for (const auto& [value, name] : JsonEnumNames(E{}))
            if (*text == name) return value;
        LogUnknownName(block, key, *text);
        return E{};
    }

    /// Reads the member into `target` when it is there with the target's type; `target` is left
    /// as it was otherwise. `error` (when given) receives why a member of another type was not read.
    template <class T>
    Member TryGet(const std::string& block, const std::string& key, T& target, std::string* error = nullptr) const {
        const Engine::JsonValue* member = Find(block, key);
        if (!member) return Member::Absent;
        T value = target;
        try {
            Engine::Json::FromValue(*member, value);
        } catch (const Engine::JsonError& e) {
            if (error) *error = e.what();
            return Member::WrongType;
        }
        target = std::move(value);
        return Member::Read;
    }

    /// Whether the file has that block.
    bool IsContainsDataBlock(const std::string& name) const;
    /// Deletes the file when it was read; whether it did.
    bool ClearData();

    const std::filesystem::path& SaveFilePath() const { return _saveFilePath; }
    /// Base64 of `text` XORed with `password`, as older versions wrote the file.
    static std::string Scramble(const std::string& text, const std::string& password);

private:
    void ReadFile(const std::string& password);
    /// The member, or null when the file was not read or the block or the member is absent.
    const Engine::JsonValue* Find(const std::string& block, const std::string& key) const;
    void LogUnknownName(const std::string& block, const std::string& key, const std::string& text) const;

    std::filesystem::path _saveFilePath;
    Engine::JsonValue _dataBlocks;
};

}  // namespace Vorn::Data
