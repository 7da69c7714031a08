/*
 * Loads the legacy save file into a tree of data blocks and answers typed lookups from it.
 * Construction leads to ReadFile, which fetches the bytes, tries them as plain JSON and then,
 * given a password, as scrambled JSON. Member lookups go through Find, which consults the tree
 * only while HasPersistenceSaveData is true. ClearData needs a successful read first, and by
 * dropping that flag it also ends the lookups.
 */
#include "Project/Scripts/Data/Data_Persistence_Core.h"

#include <fstream>
#include <system_error>

#include "Plugins/KQ/Runtime/Expansion_Files.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

// The build gives the password as hexadecimal text, so that any punctuation in it survives the
// compiler's command line.
#ifndef VORN_LEGACY_SAVE_PASSWORD_HEX
#define VORN_LEGACY_SAVE_PASSWORD_HEX ""
#endif

namespace Vorn::Data {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUnreadable = "[Data_Persistence_Core] - Can't read encrypted data";

// Two digits make one byte: "4b" gives 4 * 16 + 11 = 75, the letter K. OR-ing 0x20 folds
// upper-case letters to lower case. The characters are not checked, so the text must hold
// hexadecimal digits only; an odd last digit is dropped.
std::string FromHex(std::string_view hex) {
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1]));
    return out;
}

// XOR undoes itself, so the same call scrambles and unscrambles. The password must not be empty,
// because the index is taken modulo its length; both callers check that first.
std::string Xor(std::string bytes, const std::string& password) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ password[i % password.size()]);
    return bytes;
}

// The file's bytes; false (with the reason) when they cannot be read.
bool ReadBytes(const fs::path& path, std::string& text, std::string& reason) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        reason = ec ? ec.message() : "it is not a file";
        return false;
    }
    const auto size = fs::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // Tested before the resize below, because a failed file_size returns the largest possible
    // value instead of a length.
    if (ec || !in) {
        reason = ec ? ec.message() : "it cannot be opened";
        return false;
    }
    text.resize(static_cast<std::size_t>(size));
    // A file that yields fewer bytes than its size sets the fail bit, so a partial text never
    // reaches the parser.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        reason = "it cannot be read to its end";
        return false;
    }
    return true;
}

}  // namespace

std::string Data_Persistence_Core::PassForDecryptData() { return FromHex(VORN_LEGACY_SAVE_PASSWORD_HEX); }

// An empty password leaves the bytes unmasked, since Xor cannot take one. ReadFile undoes the two
// steps in reverse: Base64 first, then XOR.
std::string Data_Persistence_Core::Scramble(const std::string& text, const std::string& password) {
    return KQ::Expansion::Base64Encode(password.empty() ? text : Xor(text, password));
}

// A missing file is the normal case: nothing is logged and the flag keeps its false default. An
// explicitly empty password differs from an absent one, as it rules out descrambling even when the
// build has a password.
Data_Persistence_Core::Data_Persistence_Core(fs::path folder, std::optional<std::string> password)
    : _saveFilePath((folder.empty() ? Engine::Application::PersistentDataPath() : folder) / SaveFileName) {
    std::error_code ec;
    if (fs::exists(_saveFilePath, ec)) ReadFile(password ? *password : PassForDecryptData());
}

void Data_Persistence_Core::ReadFile(const std::string& password) {
    HasPersistenceSaveData = false;
    std::string text, reason;
    if (!ReadBytes(_saveFilePath, text, reason)) {
        Engine::Log::Error("[Data_Persistence_Core] The legacy save file '" + _saveFilePath.string() +
                           "' cannot be read (" + reason + "); it stays where it is");
        return;
    }
    // Checks the whole tree before handing it over, so _dataBlocks is assigned either completely
    // or not at all. For example, {"player_data": 5} is rejected because the block is a number,
    // while {} passes.
    auto asObject = [](const std::string& json) {
        Engine::JsonValue parsed = Engine::Json::Parse(json);
        if (!parsed.is_object()) throw Engine::JsonError("the text is " + std::string(parsed.type_name()));
        for (auto it = parsed.begin(); it != parsed.end(); ++it)
            if (!it->is_object())
                throw Engine::JsonError("the data block \"" + it.key() + "\" is " + std::string(it->type_name()));
        return parsed;
    };
    try {
        _dataBlocks = asObject(text);
        HasPersistenceSaveData = true;
        return;
    } catch (const Engine::JsonError& e) {
        reason = std::string("not a JSON object of data blocks: ") + e.what();
    }
    if (password.empty()) {
        reason += "; scrambled files are not read by this build (it was given no password)";
    } else {
        try {
            _dataBlocks = asObject(Xor(KQ::Expansion::Base64Decode(text), password));
            HasPersistenceSaveData = true;
            return;
        } catch (const std::exception& e) {
            reason += std::string("; not scrambled JSON either: ") + e.what();
        }
    }
    Engine::Log::Error(kUnreadable);
    Engine::Log::Error("[Data_Persistence_Core] The legacy save file '" + _saveFilePath.string() +
                       "' stays where it is: " + reason);
}

// The pointer leads into _dataBlocks, so it must not outlive this object or another ReadFile.
const Engine::JsonValue* Data_Persistence_Core::Find(const std::string& block, const std::string& key) const {
    if (!HasPersistenceSaveData) return nullptr;
    const auto b = _dataBlocks.find(block);
    if (b == _dataBlocks.end() || !b->is_object()) return nullptr;
    const auto m = b->find(key);
    return m == b->end() ? nullptr : &*m;
}

// The initial value is the fallback, because TryGet writes only after a successful read. Callers
// that must tell an absent member from one of another type use TryGet directly.
int Data_Persistence_Core::GetInt(const std::string& block, const std::string& key) const {
    int value = 0;
    TryGet(block, key, value);
    return value;
}

std::optional<std::string> Data_Persistence_Core::GetString(const std::string& block, const std::string& key) const {
    std::optional<std::string> value;
    TryGet(block, key, value);
    return value;
}

bool Data_Persistence_Core::GetBool(const std::string& block, const std::string& key) const {
    bool value = false;
    TryGet(block, key, value);
    return value;
}

float Data_Persistence_Core::GetFloat(const std::string& block, const std::string& key) const {
    float value = 0.0f;
    TryGet(block, key, value);
    return value;
}

void Data_Persistence_Core::LogUnknownName(const std::string& block, const std::string& key,
                                           const std::string& text) const {
    Engine::Log::Warning("[Data_Persistence_Core] \"" + block + "\"." + key + " names nothing: \"" + text +
                         "\"; the first value is used");
}

bool Data_Persistence_Core::IsContainsDataBlock(const std::string& name) const {
    return HasPersistenceSaveData && _dataBlocks.contains(name);
}

bool Data_Persistence_Core::ClearData() {
    if (!HasPersistenceSaveData) return false;
    std::error_code ec;
    // remove also returns false, without an error code, when the file is already gone; the message
    // then carries no reason and the flag stays set.
    if (!fs::remove(_saveFilePath, ec)) {
        Engine::Log::Error("[Data_Persistence_Core] The legacy save file '" + _saveFilePath.string() +
                           "' could not be deleted" + (ec ? " (" + ec.message() + ")" : std::string()));
        return false;
    }
    HasPersistenceSaveData = false;
    return true;
}

}  // namespace Vorn::Data
