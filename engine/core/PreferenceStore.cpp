/*
 * Holds typed preferences in memory and keeps them in a SQLite table. Opening loads and checks the
 * whole file; after that the getters and setters work on the map alone, and Save writes the
 * changed keys in one transaction. A corrupt file is renamed aside, and the values that could be
 * read from it go into a fresh one. If no database can be opened, the store still works, but in
 * memory only.
 */
#include "engine/core/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value TEXT NOT NULL)";

constexpr int kShownProblems = 3;

bool IsCorruption(int code) {
    // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Message(sqlite3* db, int code) {
    // A failed open can leave no handle to ask, so the text then comes from the code alone.
    return db ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(code));
}

/// A statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _code = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    // After a failed prepare the statement is null, which sqlite3_finalize accepts.
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return _code == SQLITE_OK; }
    int Code() const { return _code; }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _code;
};

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The number must fill the text: "12abc" stops at 'a' and fails, as do empty text and values
    // outside T's range.
    return ec == std::errc() && ptr == end;
}

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
    return buffer;
}

}  // namespace

std::string PreferenceStore::FormatFloat(float value) {
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same float,
    // whatever the locale: 0.1f is stored as "0.1".
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

PreferenceStore::PreferenceStore(const fs::path& directory) : _path(directory / kFileName) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) {
        Log::Error("preferences: cannot create the data folder '" + directory.string() + "' (" + ec.message() +
                   "); values are kept in memory only");
        return;
    }
    Open();
}

PreferenceStore::~PreferenceStore() { Close(); }

void PreferenceStore::Close() {
    // Closing does not save; changes still pending when the store is destroyed are lost. A handle
    // from a failed open must be closed too, so Open calls this on its error paths.
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

bool PreferenceStore::Open() {
    std::string error;
    int code = SQLITE_OK;
    if (Load(error, code)) {
        if (Check(error)) return true;
        // A damaged index still reads back; every save through it would fail.
        code = SQLITE_CORRUPT;
    }
    Close();
    // Other failures, such as a lock held too long or a denied permission, say nothing about the
    // contents, so the file stays where it is.
    if (!IsCorruption(code)) {
        Log::Error("preferences: cannot open '" + _path.string() + "' (" + error + "); values are kept in memory only");
        _values.clear();
        return false;
    }
    // Whatever could be read goes into the fresh file; the damaged one is kept beside it.
    std::unordered_map<std::string, Value> carried = std::move(_values);
    // A moved-from map has unspecified contents, and the next Load adds to what it finds.
    _values.clear();
    MoveAside(error);
    if (!Load(error, code)) {
        Close();
        Log::Error("preferences: cannot start a fresh store at '" + _path.string() + "' (" + error +
                   "); values are kept in memory only");
        // The rescued values stay readable for this run although nothing can be saved.
        _values = std::move(carried);
        return false;
    }
    if (carried.empty()) return true;
    for (auto& [key, value] : carried) {
        _values[key] = std::move(value);
        // The fresh table is empty and Save writes only changed keys, so each carried key must be
        // marked.
        Touch(key);
    }
    // A failed save does not fail the opening: the values are in memory and stay pending for a
    // later Save.
    if (Save())
        Log::Info("preferences: " + std::to_string(_values.size()) + " values read from the damaged file are in '" +
                  _path.string() + "' again");
    return true;
}

bool PreferenceStore::Check(std::string& problem) {
    // The full check, not only the quick one: it also finds index entries pointing at the wrong
    // rows, which break every upsert; on a table this small it costs next to nothing.
    Statement check(_db, "PRAGMA integrity_check");
    if (!check.Ok()) {
        problem = Message(_db, check.Code());
        return false;
    }
    std::string found;
    int lines = 0, code = SQLITE_OK;
    while ((code = sqlite3_step(check.Get())) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check.Get(), 0);
        std::string line = text ? reinterpret_cast<const char*>(text) : "";
        // A sound database gives the single row "ok"; otherwise there is one row per problem.
        if (line == "ok") continue;
        std::replace(line.begin(), line.end(), '\n', ' ');
        if (++lines <= kShownProblems) found += (found.empty() ? "" : "; ") + line;
    }
    if (code != SQLITE_DONE) {
        problem = Message(_db, code);
        return false;
    }
    if (lines == 0) return true;
    // With five problems, the first three are quoted and "; and 2 more" follows.
    if (lines > kShownProblems) found += "; and " + std::to_string(lines - kShownProblems) + " more";
    problem = "the integrity check found: " + found;
    return false;
}

// On failure `code` tells Open whether the file is corrupt or merely unavailable. Entries read
// before the failure stay in _values, which is how Open can rescue part of a damaged file.
bool PreferenceStore::Load(std::string& error, int& code) {
    code = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = Message(_db, code);
        return false;
    }
    // Another process holding the file for a moment (a backup, a second reader) is waited for.
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    // WAL keeps every committed save whole across a killed process; NORMAL skips the per-commit fsync.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
        // SQLite reads the file lazily, so one that is not a database usually fails here and not
        // at the open.
        code = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            error = Message(_db, code);
            return false;
        }
    }
    Statement select(_db, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) {
        code = select.Code();
        error = Message(_db, code);
        return false;
    }
    while ((code = sqlite3_step(select.Get())) == SQLITE_ROW) {
        auto column = [&](int i) {
            const unsigned char* text = sqlite3_column_text(select.Get(), i);
            // The length comes from SQLite, so text with an embedded zero byte is kept whole.
            return text ? std::string(reinterpret_cast<const char*>(text),
                                      static_cast<std::size_t>(sqlite3_column_bytes(select.Get(), i)))
                        : std::string();
        };
        std::string key = column(0), kind = column(1), value = column(2);
        bool ok = true;
        if (kind == "int") {
            int v = 0;
            ok = ParseWhole(value, v);
            if (ok) _values[key] = v;
        } else if (kind == "float") {
            float v = 0.0f;
            ok = ParseWhole(value, v);
            if (ok) _values[key] = v;
        } else if (kind == "string") {
            _values[key] = value;
        } else {
            ok = false;
        }
        if (!ok)
            Log::Error("preferences: skipped the unreadable entry '" + key + "' (kind '" + kind + "', value '" + value +
                       "') in '" + _path.string() + "'; it stays in the file");
    }
    if (code != SQLITE_DONE) {
        error = Message(_db, code);
        return false;
    }
    // The loop ends on SQLITE_DONE, which callers would not take for success.
    code = SQLITE_OK;
    return true;
}

// Expects the database to be closed; Open calls Close first.
void PreferenceStore::MoveAside(const std::string& reason) {
    std::string base = _path.string() + ".corrupt-" + Timestamp();
    fs::path aside = base;
    std::error_code ec;
    // A second move within the same second finds the name taken and tries "-1", then "-2".
    for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(_path, aside, ec);
    if (ec) {
        Log::Error("preferences: the file '" + _path.string() + "' is corrupt (" + reason +
                   ") and could not be moved to '" + aside.string() + "' (" + ec.message() + ")");
        return;
    }
    // The journal files belong to the bad database; keep them beside it.
    for (const char* suffix : {"-wal", "-shm"}) {
        // SQLite finds these files by adding the suffix to the database path. Left behind, they
        // would sit beside the fresh store under its name.
        fs::path side = _path.string() + suffix;
        if (fs::exists(side, ec)) fs::rename(side, aside.string() + suffix, ec);
    }
    Log::Error("preferences: the file '" + _path.string() + "' is corrupt (" + reason + "); moved it to '" +
               aside.string() + "' and started a fresh store");
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // Kinds are not converted: after SetFloat("v", 2), GetInt("v", 7) returns 7. GetFloat and
    // GetString follow the same rule.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const { return _values.count(key) != 0; }

void PreferenceStore::SetInt(const std::string& key, int value) {
    _values[key] = value;
    Touch(key);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    _values[key] = value;
    Touch(key);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    Touch(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // A key that is not in memory marks nothing as changed.
    if (_values.erase(key) != 0) Touch(key);
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    // Clearing the table covers earlier single changes. Keys set after this are marked again, and
    // Save writes them after the clear.
    _dirty.clear();
    _clearAll = true;
}

bool PreferenceStore::Save() {
    if (!HasPendingChanges()) {
        _writeFailing = false;
        return true;
    }
    if (!_db) {
        _writeFailing = true;
        return false;
    }
    auto fail = [&](const char* step) {
        // The message is built before the rollback, which would replace SQLite's last error.
        // _dirty and _clearAll stay as they are, so the next Save repeats the whole work.
        Log::Error(std::string("preferences: save failed at ") + step + " in '" + _path.string() + "' (" +
                   sqlite3_errmsg(_db) + "); the changes stay pending");
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        _writeFailing = true;
        return false;
    };
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not halfway through.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
    // Must come before the upserts, or it would delete the rows just written.
    if (_clearAll && sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("clear");
    {
        // The inner block finalizes both statements before the commit.
        Statement upsert(_db,
                         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert.Ok() || !remove.Ok()) return fail("prepare");
        for (const std::string& key : _dirty) {
            auto it = _values.find(key);
            // A changed key that is no longer in the map was deleted.
            sqlite3_stmt* stmt = it == _values.end() ? remove.Get() : upsert.Get();
            // A statement that has been stepped must be reset before it accepts new bindings.
            sqlite3_reset(stmt);
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            // SQLITE_STATIC makes no copy, so the text must outlive the step below and is declared
            // outside the branch.
            std::string text;
            if (it != _values.end()) {
                const char* kind = "string";
                if (auto* i = std::get_if<int>(&it->second)) {
                    kind = "int";
                    text = std::to_string(*i);
                } else if (auto* f = std::get_if<float>(&it->second)) {
                    kind = "float";
                    text = FormatFloat(*f);
                } else {
                    text = std::get<std::string>(it->second);
                }
                sqlite3_bind_text(stmt, 2, kind, -1, SQLITE_STATIC);
                sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            if (sqlite3_step(stmt) != SQLITE_DONE) return fail("write");
        }
    }
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
    // Forgotten only after the commit succeeded, so no failure can drop a change.
    _dirty.clear();
    _clearAll = false;
    _writeFailing = false;
    return true;
}

}  // namespace Engine
