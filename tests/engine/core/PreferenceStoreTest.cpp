/*
 * Checks that saved preferences come back exactly, and that the store recovers from damaged files,
 * a locked database and a process killed in the middle of saving. Most tests follow one path: a
 * store writes and is closed, the file is changed or left alone, and a new store opens the same
 * folder and is read. Some tests open the database directly with SQLite or edit its bytes, to
 * produce states the store would not write itself. Log captures tell a clean opening from a
 * repaired one.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include "RuntimeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Prefs.h"

#include <sqlite3.h>
#include <cstring>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public RuntimeFixture {
protected:
    // A folder of its own, because the fixture's runtime keeps its prefs.sqlite directly in
    // dataDir.
    fs::path Folder() const { return dataDir / "store"; }
};

// Binary mode keeps each byte as it is, which the page offsets in the index test depend on.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST_F(PreferenceStoreTest, EveryKindRoundTripsThroughTheFile) {
    // Includes negative zero, the largest finite float, the smallest normal one, a subnormal and
    // infinity, where a text form most easily loses something.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            3.4028235e38f,
                            1.17549435e-38f,
                            1.4e-45f,
                            -123456.789f,
                            std::numeric_limits<float>::infinity()};
    const int ints[] = {0, -1, 2147483647, -2147483647 - 1};
    // The last string needs its explicit length of 3; built from the literal alone it would end at
    // the zero byte.
    const std::string strings[] = {"", "plain", "超出章节索引", "quote ' and \" and \n newline",
                                   std::string("a\0b", 3)};
    {
        // The scope closes this store, so the second one has to get its values from the file.
        PreferenceStore store(Folder());
        for (std::size_t i = 0; i < std::size(floats); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(ints); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i) store.SetString("s" + std::to_string(i), strings[i]);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(Folder());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The defaults passed here and below do not occur in the tables, so a lost key cannot pass
        // as a stored value.
        float got = store.GetFloat("f" + std::to_string(i), 99.0f);
        // Compares bytes because -0.0f == 0.0f is true and would hide a lost sign.
        EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got), 0) << "float " << floats[i] << " came back as " << got;
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("i" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store.GetString("s" + std::to_string(i), "x"), strings[i]);
    EXPECT_EQ(PreferenceStore::FormatFloat(0.1f), "0.1") << "invariant text, no locale";
}

TEST_F(PreferenceStoreTest, HasKeyDeleteKeyAndKindSemantics) {
    PreferenceStore store(Folder());
    struct Case {
        const char* what;
        bool has;
        int asInt;
        float asFloat;
        std::string asString;
    };
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_EQ(store.GetInt("k", 5), 5);

    store.SetInt("k", 3);
    EXPECT_TRUE(store.HasKey("k")) << "an unsaved value counts";
    EXPECT_EQ(store.GetInt("k", 5), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("k", 2.5f), 2.5f) << "another kind reads as the default";
    EXPECT_EQ(store.GetString("k", "d"), "d");

    // A key holds one value of one kind: setting text replaces the integer, which then reads as
    // the default.
    store.SetString("k", "now text");
    EXPECT_EQ(store.GetInt("k", 5), 5);
    EXPECT_EQ(store.GetString("k"), "now text");

    store.SetFloat("f", 1.5f);
    ASSERT_TRUE(store.Save());
    // The key is already in the file, so the delete has to be remembered until the next save
    // removes the row. Deleting an unknown key is harmless.
    store.DeleteKey("k");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("k"));
    ASSERT_TRUE(store.Save());
    {
        PreferenceStore reopened(Folder());
        EXPECT_FALSE(reopened.HasKey("k")) << "a saved delete reaches the file";
        EXPECT_TRUE(reopened.HasKey("f"));
    }
    // The order counts: the delete covers what came before it, and the key set afterwards must
    // survive the same save.
    store.DeleteAll();
    store.SetInt("after", 1);
    EXPECT_FALSE(store.HasKey("f"));
    ASSERT_TRUE(store.Save());
    PreferenceStore reopened(Folder());
    EXPECT_FALSE(reopened.HasKey("f"));
    EXPECT_EQ(reopened.GetInt("after"), 1);
}

TEST_F(PreferenceStoreTest, ValuesLiveInMemoryUntilSaveAndQuitSaves) {
    {
        PreferenceStore store(Folder());
        store.SetInt("unsaved", 1);
    }
    // Destroying a store does not save it; only the runtime's shutdown, tested below, saves
    // without being asked.
    EXPECT_FALSE(PreferenceStore(Folder()).HasKey("unsaved"));

    Prefs::SetInt("onQuit", 8);
    Prefs::SetFloat("ratio", 0.7f);
    // The new runtime uses the same data folder, so it reads what the old one wrote on its way
    // out.
    Start();  // the old runtime shuts down, which saves
    EXPECT_EQ(Prefs::GetInt("onQuit"), 8);
    EXPECT_EQ(Prefs::GetFloat("ratio"), 0.7f);
    EXPECT_TRUE(fs::exists(dataDir / "prefs.sqlite"));
}

// A file that is no database must cost neither the bad file, which is kept under another name, nor
// the ability to save from then on.
TEST_F(PreferenceStoreTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
    fs::create_directories(Folder());
    const std::string garbage = "this is not a database at all, just some garbage bytes \x01\x02\x03";
    {
        std::ofstream out(Folder() / "prefs.sqlite", std::ios::binary);
        for (int i = 0; i < 200; ++i) out << garbage;
    }
    LogCapture log;
    PreferenceStore store(Folder());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("anything"));

    fs::path aside;
    // Looks for the renamed main file and passes over its -wal and -shm companions, which may
    // share the prefix.
    for (auto& e : fs::directory_iterator(Folder()))
        if (e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0 &&
            e.path().filename().string().find("-wal") == std::string::npos &&
            e.path().filename().string().find("-shm") == std::string::npos)
            aside = e.path();
    ASSERT_FALSE(aside.empty()) << "the bad file is kept under a new name";
    EXPECT_EQ(ReadAll(aside).substr(0, garbage.size()), garbage);
    // The log has to name both the original path and the new one, so that the old data can be
    // found.
    EXPECT_TRUE(log.Contains(LogLevel::Error, (Folder() / "prefs.sqlite").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, aside.string()));

    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(Folder()).GetInt("fresh"), 1);
}

TEST_F(PreferenceStoreTest, UnreadableRowsAreSkippedAndKept) {
    {
        PreferenceStore store(Folder());
        store.SetInt("good", 1);
        store.SetInt("bad", 2);
        ASSERT_TRUE(store.Save());
    }
    // Edits the file through a separate connection, in between the stores. A failed ASSERT here
    // leaves only the lambda, not the test.
    auto exec = [&](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((Folder() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    // The row still claims to be an integer, but its text no longer parses as one.
    exec("UPDATE prefs SET value = 'not a number' WHERE key = 'bad'");
    {
        LogCapture log;
        PreferenceStore store(Folder());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'bad'"));
        EXPECT_FALSE(store.HasKey("bad"));
        EXPECT_EQ(store.GetInt("good"), 1);
        // Saving another key must write only that key; rewriting the whole table would lose the
        // row that was skipped.
        store.SetInt("good", 5);
        ASSERT_TRUE(store.Save());
    }
    // The unreadable row is still in the file for someone to recover.
    exec("UPDATE prefs SET value = '7' WHERE key = 'bad' AND value = 'not a number'");
    // The update above matches only if the damaged text was still there. Had the store dropped or
    // changed the row, this would not read 7.
    PreferenceStore store(Folder());
    EXPECT_EQ(store.GetInt("bad"), 7);
    EXPECT_EQ(store.GetInt("good"), 5);
}

// The primary-key index of a saved file is damaged on disk; the table itself still reads.
TEST_F(PreferenceStoreTest, DamagedIndexIsMovedAsideAndItsValuesGoIntoAFreshFile) {
    // One kind of damage; apply edits a copy of the index page and is given the number of cells on
    // it.
    struct Case {
        const char* damage;
        std::function<void(std::string& page, std::size_t cells)> apply;
    };
    // An index leaf page: type byte, ..., cell count at 3-4, cell pointers from 8; each cell is a
    // record of (key, rowid) whose last byte is the rowid.
    auto cellAt = [](const std::string& page, std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(page[8 + 2 * i]) << 8 |
                                        static_cast<unsigned char>(page[9 + 2 * i]));
    };
    const Case cases[] = {
        {"entries point at other rows",
         [&](std::string& page, std::size_t cells) {
             for (std::size_t i = 0; i < cells; ++i) {
                 const std::size_t cell = cellAt(page, i);
                 // The cell's first byte is the length of the record after it, so cell + size is
                 // the record's last byte: with size 8 the record fills cell + 1 to cell + 8.
                 const std::size_t size = static_cast<unsigned char>(page[cell]);
                 // The mask keeps the new rowid within 0 to 127, so it stays a valid one-byte
                 // value: 10 becomes 60.
                 page[cell + size] = static_cast<char>((page[cell + size] + 50) & 0x7f);
             }
         }},
        {"the page lost its cells", [](std::string& page, std::size_t) { page[3] = page[4] = 0; }},
        {"the page is of the wrong kind", [](std::string& page, std::size_t) { page[0] = 0x0d; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Without this, a file moved aside for the previous damage would satisfy the count below.
        fs::remove_all(Folder());
        {
            PreferenceStore store(Folder());
            // 31 rows are few enough for the index to fit one page, which the edits rely on.
            for (int i = 0; i < 30; ++i) store.SetInt("key" + std::to_string(i), i);
            store.SetString("name", "kept");
            ASSERT_TRUE(store.Save());
        }
        const fs::path file = Folder() / "prefs.sqlite";
        // SQLite's own schema table tells where the index starts; the query expects the file to
        // have an index and reads its first row.
        int root = 0, pageSize = 0;
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db,
                               "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                               "WHERE type = 'index'",
                               -1, &stmt, nullptr);
            ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
            root = sqlite3_column_int(stmt, 0);
            pageSize = sqlite3_column_int(stmt, 1);
            sqlite3_finalize(stmt);
            sqlite3_close(db);
        }
        std::string bytes = ReadAll(file);
        // Pages are numbered from 1, so root page 3 with 4096-byte pages starts at byte 8192.
        const std::size_t at = static_cast<std::size_t>(pageSize) * static_cast<std::size_t>(root - 1);
        std::string page = bytes.substr(at, static_cast<std::size_t>(pageSize));
        // An interior page has a longer header, and the cell offsets used here would then be
        // wrong.
        ASSERT_EQ(page[0], 0x0a) << "the index fits one leaf page";
        c.apply(page, static_cast<std::size_t>(static_cast<unsigned char>(page[3]) << 8 |
                                               static_cast<unsigned char>(page[4])));
        // The page keeps its length, so the pages after it stay where the file expects them.
        bytes.replace(at, page.size(), page);
        // The temporary stream closes at the end of the statement, so the damaged bytes are
        // written out before a store opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        {
            LogCapture log;
            PreferenceStore store(Folder());
            ASSERT_TRUE(store.IsPersistent());
            EXPECT_TRUE(log.Contains(LogLevel::Error, "is corrupt"));
            // The values are read from the table, which is intact, and not through the damaged
            // index.
            EXPECT_EQ(store.GetInt("key29"), 29);
            EXPECT_EQ(store.GetString("name"), "kept");
            store.SetInt("key3", 333);
            EXPECT_TRUE(store.Save()) << "saves work again";
        }
        int aside = 0;
        // Adds one for each name with the prefix. The check asks for at least one, since companion
        // files may be moved along with the database.
        for (auto& e : fs::directory_iterator(Folder()))
            aside += e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0;
        EXPECT_GE(aside, 1) << "the damaged file is kept";

        LogCapture log;
        // A second opening shows that the repair reached the disk: the carried values and the
        // later change to key3 are both there, and nothing is logged as an error.
        PreferenceStore reopened(Folder());
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the fresh file passes the check";
        EXPECT_EQ(reopened.GetInt("key3"), 333);
        EXPECT_EQ(reopened.GetInt("key17"), 17) << "the carried values were written";
        EXPECT_EQ(reopened.GetString("name"), "kept");
    }
}

// Another connection holds the write lock for a moment; a save waits for it instead of failing.
TEST_F(PreferenceStoreTest, SaveWaitsForAnotherWriterUpToTheBusyTimeout) {
    PreferenceStore store(Folder());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    struct Case {
        const char* what;
        int holdMs;
        bool saves;
    };
    // The second hold is defined relative to the timeout, so it still outlasts it if the constant
    // changes.
    for (const Case& c : {Case{"held briefly", 300, true},
                          Case{"held past the timeout", PreferenceStore::kBusyTimeoutMs + 1500, false}}) {
        SCOPED_TRACE(c.what);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((Folder() / "prefs.sqlite").c_str(), &other), SQLITE_OK);
        // Takes the write lock at once, without having to write anything.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // Use only EXPECT from here to the join: a failed ASSERT would return while the thread is
        // joinable, and destroying it then ends the program.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.holdMs));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        LogCapture log;
        // In the second case the file already holds 2, and the store is still expected to treat
        // this as a change to save.
        store.SetInt("a", 2);
        EXPECT_EQ(store.Save(), c.saves);
        // A failed save keeps the change, so that a later one can write it.
        EXPECT_EQ(store.HasPendingChanges(), !c.saves);
        if (!c.saves) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "save failed"));
        }
        // The thread still uses the connection until its commit is done, so the join has to come
        // before the close.
        release.join();
        sqlite3_close(other);
        EXPECT_TRUE(store.Save()) << "once the lock is gone";
    }
}

// A child process saves a growing counter in a loop and is killed at random moments; every time,
// the store must open cleanly and hold a value that was saved.
TEST_F(PreferenceStoreTest, SurvivesSigkillDuringSaves) {
    // All rounds share this folder, so each child carries on from the counter the last one left,
    // and damage from one kill would show in later rounds.
    const fs::path folder = Folder();
    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> pauseMicros(0, 6000);
    constexpr int kKills = 120;

    for (int round = 0; round < kKills; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit or the kill; returning would run the rest of the test
        // program a second time. It opens its own store after the fork, as SQLite connections must
        // not be carried across one.
        if (child == 0) {
            close(pipeFds[0]);
            PreferenceStore store(folder);
            long long n = store.GetInt("counter", 0);
            // Signal that the store is open, then save as fast as possible.
            long long ready = -1;
            // The exit codes differ by step, so the status printed by the parent tells which one
            // failed.
            if (write(pipeFds[1], &ready, sizeof ready) != sizeof ready) _exit(3);
            for (;;) {
                ++n;
                store.SetInt("counter", static_cast<int>(n));
                // Ties the length to the counter, 513 giving 1 character for example, so that a
                // save which wrote only one of the two keys can be recognised.
                store.SetString("payload", std::string(static_cast<std::size_t>(n % 512), 'x'));
                if (!store.Save()) _exit(4);
                // Reports only after the save returned, so the parent never hears of a value that
                // was not committed.
                if (write(pipeFds[1], &n, sizeof n) != sizeof n) _exit(5);
            }
        }
        // As long as the parent held this end open, the draining loop below would wait for more
        // data instead of seeing the end of the pipe.
        close(pipeFds[1]);
        long long value = 0;
        // Wait until the child has opened the store and finished its first save, then let it go
        // on saving for a random moment, so that the kill lands in the saving loop even on a
        // loaded machine.
        ASSERT_EQ(read(pipeFds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
        // The first read took the ready signal of -1; this one gets the first saved counter.
        ASSERT_EQ(read(pipeFds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
        long long firstSave = value;
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // If the child had ended by itself, because a save failed for instance, the round would
        // prove nothing about kills.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with status " << status;
        long long reported = firstSave;
        // Drains the reports that were still in the pipe at the kill; the last one is the newest
        // save known to have finished.
        while (read(pipeFds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
            reported = value;
        }
        close(pipeFds[0]);

        LogCapture log;
        PreferenceStore store(folder);
        ASSERT_EQ(log.Count(LogLevel::Error), 0) << "round " << round << ": the store did not open cleanly";
        long long stored = store.GetInt("counter", 0);
        // The last save may have committed just before the kill but after the child's last report.
        ASSERT_TRUE(stored == reported || stored == reported + 1)
            << "round " << round << ": stored " << stored << ", last reported save " << reported;
        // Example: the child reports 42, commits 43 and is killed before reporting it. Stored is
        // then 43, and the payload must have 43 characters, because both keys belong to one save.
        ASSERT_EQ(store.GetString("payload").size(), static_cast<std::size_t>(stored % 512)) << "torn save";
    }
}
