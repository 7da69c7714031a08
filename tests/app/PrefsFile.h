/*
 * Opens the preference database of a data folder and copies what tests need into plain values, so
 * no SQLite handle outlives the call. ReadDisk first looks for the file, then runs SQLite's
 * integrity check, then collects the key and value rows; record is the row named data.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace AppTest {

/// What the next launch finds in the data folder.
struct DiskState {
    bool fileExists = false;
    std::string integrity;
    std::optional<std::string> record;
    std::optional<std::string> Value(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::map<std::string, std::string> values;
};

inline DiskState ReadDisk(const std::filesystem::path& dataDir) {
    DiskState state;
    const std::filesystem::path file = dataDir / "prefs.sqlite";
    state.fileExists = std::filesystem::exists(file);
    // Return before sqlite3_open, which could otherwise create the missing file.
    if (!state.fileExists) return state;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        // The message must be taken before the close; a failed open can still leave a handle that
        // needs closing.
        state.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return state;
    }
    auto each = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return false;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
        sqlite3_finalize(stmt);
        return true;
    };
    auto text = [](sqlite3_stmt* stmt, int i) {
        const auto* t = sqlite3_column_text(stmt, i);
        // SQLite gives a null pointer for a NULL column, and std::string must not be built from
        // null.
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    if (!each("PRAGMA integrity_check", [&](sqlite3_stmt* s) { state.integrity += text(s, 0); }))
        state.integrity = std::string("integrity check failed: ") + sqlite3_errmsg(db);
    // A kill before the table was made leaves a file without it; that is an empty store.
    each("SELECT key, value FROM prefs", [&](sqlite3_stmt* s) { state.values[text(s, 0)] = text(s, 1); });
    state.record = state.Value("data");
    sqlite3_close(db);
    return state;
}

}  // namespace AppTest
