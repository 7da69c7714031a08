/*
 * Reads and disturbs the preference file through its own SQLite connection, so a test sees what
 * was committed and not what a store still holds in memory. Triggers can make the store's writes
 * fail on demand.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

/// A second connection to the runtime's preference file: what another process would find there.
class PreferenceDisk {
public:
    // Open this after the store has saved once: SQLite would create an absent file, but without
    // the table the queries need.
    explicit PreferenceDisk(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK) ADD_FAILURE() << "cannot open " << file;
    }
    ~PreferenceDisk() { sqlite3_close(_db); }
    PreferenceDisk(const PreferenceDisk&) = delete;
    PreferenceDisk& operator=(const PreferenceDisk&) = delete;

    std::optional<std::string> Value(const std::string& key) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(_db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> value;
        // Copies the text, because finalizing the statement frees SQLite's buffer. Without a
        // matching row the result stays empty.
        if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return value;
    }
    /// Changes whenever another connection commits.
    int DataVersion() {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(_db, "PRAGMA data_version", -1, &stmt, nullptr);
        int version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return version;
    }
    /// Every write of a row fails from now on, as on a full disk.
    void BreakWrites() {
        // Triggers are part of the database schema, so they also act on the store's connection.
        Exec("CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
        Exec("CREATE TRIGGER no_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    }
    // Needs an earlier BreakWrites, as dropping an absent trigger is reported as a failure.
    void MendWrites() {
        Exec("DROP TRIGGER no_insert");
        Exec("DROP TRIGGER no_update");
    }

private:
    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
        sqlite3_free(error);
    }
    sqlite3* _db = nullptr;
};
