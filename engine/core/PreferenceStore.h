#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

namespace Engine {

/// The key-value preference store: int, float and string values under text keys, kept in memory and
/// written by Save() to `<data folder>/prefs.sqlite` in one transaction, so that a killed process
/// leaves the last saved state whole. Table: prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL,
/// value TEXT NOT NULL), kind "int", "float" or "string"; values as invariant text (floats in the
/// shortest form that reads back to the same float).
///
/// A file that is not a database, is corrupt or fails SQLite's integrity check when opened is
/// renamed aside with a logged error naming both files, and a fresh store starts holding every
/// value that could still be read from it; nothing is deleted. Rows that cannot be read are
/// skipped with an error and left in the file. A file locked by another process is waited for up
/// to kBusyTimeoutMs. Main thread only.
class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    /// How long an open or a save waits for another process's lock before it fails.
    static constexpr int kBusyTimeoutMs = 2000;

    /// Opens or creates the store in `directory` (created when missing) and loads every entry.
    /// When the folder or file cannot be used at all, the store works in memory only (logged).
    explicit PreferenceStore(const std::filesystem::path& directory);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // reads: the default when the key is missing or holds another kind
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    /// True when the key holds a value of any kind (saved or not).
    bool HasKey(const std::string& key) const;

    // writes: in memory until Save; a write replaces a value of another kind
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    /// Removes the key; nothing when it is missing.
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes every change since the last save in one transaction. False (logged) when the write
    /// failed; the changes stay pending for the next Save.
    bool Save();
    /// Unsaved changes exist.
    bool HasPendingChanges() const { return _clearAll || !_dirty.empty(); }
    /// The last Save with changes to write failed (or the store is in memory only); a successful
    /// Save clears it.
    bool IsWriteFailing() const { return _writeFailing; }
    const std::filesystem::path& FilePath() const { return _path; }
    /// False when the store could not open its file and keeps values in memory only.
    bool IsPersistent() const { return _db != nullptr; }

    /// The text form a float is stored in (shortest round-trip, '.' as decimal point).
    static std::string FormatFloat(float value);

private:
    using Value = std::variant<int, float, std::string>;

    bool Open();
    bool Load(std::string& error, int& code);
    bool Check(std::string& problem);
    void MoveAside(const std::string& reason);
    void Close();
    void Touch(const std::string& key) { _dirty.insert(key); }

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    std::unordered_map<std::string, Value> _values;
    std::unordered_set<std::string> _dirty;
    bool _clearAll = false;
    bool _writeFailing = false;
};

}  // namespace Engine
