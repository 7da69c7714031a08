// The real executable is killed with SIGKILL at random moments of scripted headless runs, as a
// phone's system kills a backgrounded app. After every kill the preference file must pass SQLite's
// integrity check, the record must parse, and no counter may be lower than it was at the last save
// point the run had passed. The runs say where they are: every save of the record writes
// "[Manager_Save] Saving: <counters>" before its write and "[Manager_Save] Saved" after it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PrefsFile.h"
#include "engine/json/Json.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using AppTest::DiskState;
using AppTest::ReadDisk;
using SteadyClock = std::chrono::steady_clock;

constexpr int kMinKills = 60;
constexpr int kMaxRuns = 240;
constexpr const char* kSaving = "[Manager_Save] Saving: ";
constexpr const char* kSaved = "[Manager_Save] Saved";

/// The counters a save point writes, as its line names them.
struct Counters {
    int attempt = 1, best = 0, levelCount = 0, played = 0, gold = 0, playTime = 0;
};

std::optional<Counters> ParseSaving(const std::string& line) {
    const auto at = line.find(kSaving);
    if (at == std::string::npos) return std::nullopt;
    Counters c;
    if (std::sscanf(line.c_str() + at + std::char_traits<char>::length(kSaving),
                    "attempt %d, best %d, level count %d, played %d, gold %d, play time %d s", &c.attempt, &c.best,
                    &c.levelCount, &c.played, &c.gold, &c.playTime) != 6)
        return std::nullopt;
    return c;
}

/// Where a run's output says it stood: the last save point it passed, and one it was inside.
struct SaveTrail {
    std::optional<Counters> passed;
    std::optional<Counters> inside;
    int savings = 0;
    bool unreadableLine = false;

    void Read(const std::string& output) {
        std::istringstream lines(output);
        std::string line;
        // A line cut by the kill has no newline and is left out by getline's last piece below.
        std::optional<Counters> pending;
        while (std::getline(lines, line)) {
            if (lines.eof()) break;
            if (line.find(kSaving) != std::string::npos) {
                ++savings;
                pending = ParseSaving(line);
                unreadableLine |= !pending;
            } else if (line.find(kSaved) != std::string::npos && pending) {
                passed = pending;
                pending.reset();
            }
        }
        inside = pending;
    }
};

/// One run of the executable; its output (stdout and stderr together) is read as it comes, and
/// `killWhen` decides, after each piece and at least every few milliseconds, whether to kill.
struct RunResult {
    std::string output;
    bool killed = false;
    int exitStatus = -1;
    double seconds = 0.0;
};

RunResult RunVorn(const std::vector<std::string>& args,
                  const std::function<bool(const std::string&, double)>& killWhen) {
    RunResult result;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(VORN_EXECUTABLE));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const auto start = SteadyClock::now();
    const int spawned = posix_spawn(&pid, VORN_EXECUTABLE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return result;
    }
    bool sentKill = false;
    char buffer[8192];
    for (;;) {
        const double elapsed = std::chrono::duration<double>(SteadyClock::now() - start).count();
        if (!sentKill && killWhen && killWhen(result.output, elapsed)) {
            kill(pid, SIGKILL);
            sentKill = true;
        }
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, sentKill ? 100 : 1) < 0) break;
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

int IntOr(const std::optional<std::string>& text, int fallback) {
    if (!text) return fallback;
    try {
        return std::stoi(*text);
    } catch (const std::exception&) {
        return fallback;
    }
}

/// The counters as the disk holds them; an error text when the record does not parse.
std::optional<Counters> CountersOnDisk(const DiskState& disk, std::string& error) {
    Counters c;
    c.attempt = IntOr(disk.Value("attempt"), 1);
    c.best = IntOr(disk.Value("best"), 0);
    c.levelCount = IntOr(disk.Value("Constants_LevelCount"), 0);
    if (!disk.record) return std::nullopt;
    try {
        const auto record = Engine::Json::Parse(*disk.record);
        if (!record.is_object() || !record.contains("user_id")) {
            error = "the record is not a record: " + disk.record->substr(0, 80);
            return std::nullopt;
        }
        c.played = record.value("LevelCount", 0);
        c.playTime = record.value("Playtime", 0);
        const auto& currencies = record["CurrencyDictionary"];
        c.gold = currencies.is_object() ? currencies.value("Gold", 0) : 0;
    } catch (const std::exception& e) {
        error = std::string("the record does not parse: ") + e.what();
        return std::nullopt;
    }
    return c;
}

std::string Text(const Counters& c) {
    return "attempt " + std::to_string(c.attempt) + ", best " + std::to_string(c.best) + ", level count " +
           std::to_string(c.levelCount) + ", played " + std::to_string(c.played) + ", gold " + std::to_string(c.gold) +
           ", play time " + std::to_string(c.playTime);
}

/// Everything wrong with the data folder after a run that stood at `trail`; empty when sound.
std::string Check(const fs::path& dataDir, const SaveTrail& trail) {
    if (trail.unreadableLine) return "a save line does not read";
    const DiskState disk = ReadDisk(dataDir);
    if (!disk.fileExists) return trail.passed ? "the preference file is gone after a save point" : "";
    if (disk.integrity != "ok") return "the integrity check says: " + disk.integrity;
    std::string error;
    const auto onDisk = CountersOnDisk(disk, error);
    if (!error.empty()) return error;
    if (!trail.passed) return "";
    if (!onDisk) return "no record after a save point";
    const Counters& was = *trail.passed;
    const Counters& is = *onDisk;
    std::string wrong;
    auto atLeast = [&](const char* name, int now, int then) {
        if (now < then) wrong += std::string(name) + " " + std::to_string(now) + " < " + std::to_string(then) + "; ";
    };
    atLeast("attempt", is.attempt, was.attempt);
    atLeast("best", is.best, was.best);
    atLeast("level count", is.levelCount, was.levelCount);
    atLeast("played", is.played, was.played);
    atLeast("play time", is.playTime, was.playTime);
    // Gold goes down when it pays: the record holds the last save's gold, or that of the save
    // the kill cut into (its commit may have landed before its "Saved" line).
    if (is.gold != was.gold && !(trail.inside && is.gold == trail.inside->gold))
        wrong += "gold " + std::to_string(is.gold) + " is neither the saved " + std::to_string(was.gold) +
                 (trail.inside ? " nor the one being saved " + std::to_string(trail.inside->gold) : "") + "; ";
    if (wrong.empty()) return "";
    return wrong + "on disk: " + Text(is) + "; last save point: " + Text(was);
}

void WriteScript(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const auto& l : lines) out << l << '\n';
}

struct Scenario {
    std::string name;
    double seconds;
    std::vector<std::string> script;
    /// A data folder to start from (copied for every run); empty: a first launch.
    fs::path seed;
    /// Whether the unkilled run reached what it plays for; a message when not.
    std::function<std::string(const Counters&)> reached;
    // from the reference run
    double runSeconds = 0.0;
    int savings = 0;
};

class VornKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vorn-kill-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override {
        // The data folders of failed runs stay for a look; the failures name them.
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(_dir, ec);
    }
    std::vector<std::string> Args(const Scenario& s, const fs::path& dataDir, const fs::path& script) const {
        return {"--headless", "--seed",         "1",       "--seconds",    std::to_string(s.seconds),
                "--data-dir", dataDir.string(), "--input", script.string()};
    }
    fs::path _dir;
};

TEST_F(VornKillTest, KilledAtRandomMomentsOfScriptedRunsLosesNothingThatWasSaved) {
    // Taps by the buttons' labels: "Endless" or "Challenges" on the menu, "Start" in the prop
    // picker and on the level-ready popup; the continue offer's gold button reads its price.
    const std::vector<std::string> normal = {"9.0 tap Endless", "10.0 tap Start", "12.0 tap Start"};
    const std::vector<std::string> challenge = {"9.0 tap Challenges", "10.0 tap Start", "14.5 tap Start"};
    std::vector<std::string> purchase = normal;
    // The finger keeps trying the gold continue, which appears once the balloon is hit.
    for (int t = 20; t < 66; t += 2) purchase.push_back(std::to_string(t) + " tap 100");

    // The purchase starts from a second launch of a player holding 150 gold.
    const fs::path rich = _dir / "rich";
    {
        const auto first =
            RunVorn({"--headless", "--seed", "1", "--seconds", "5", "--data-dir", rich.string()}, nullptr);
        ASSERT_EQ(first.exitStatus, 0) << first.output;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((rich / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        DiskState disk = ReadDisk(rich);
        ASSERT_TRUE(disk.record);
        auto record = Engine::Json::Parse(*disk.record);
        record["CurrencyDictionary"]["Gold"] = 150;
        const std::string text = record.dump(2);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "UPDATE prefs SET value = ?1 WHERE key = 'data'", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    std::vector<Scenario> scenarios = {
        {"Normal to a new best", 62.0, normal, {}, [](const Counters& c) { return c.best > 0 ? "" : "no new best"; }},
        {"a Challenge win",
         32.0,
         challenge,
         {},
         [](const Counters& c) { return c.levelCount >= 1 && c.gold > 0 ? "" : "no Challenge win"; }},
        {"a purchase", 66.0, purchase, rich,
         [](const Counters& c) { return c.gold == 50 ? "" : "the continue was not paid with 100 gold"; }},
    };

    // Unkilled runs first: each must reach what it plays for, and gives the span to kill in.
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        Scenario& s = scenarios[i];
        const fs::path script = _dir / ("script" + std::to_string(i) + ".txt");
        WriteScript(script, s.script);
        const fs::path data = _dir / ("reference" + std::to_string(i));
        if (!s.seed.empty()) fs::copy(s.seed, data, fs::copy_options::recursive);
        const auto run = RunVorn(Args(s, data, script), nullptr);
        ASSERT_EQ(run.exitStatus, 0) << s.name << ":\n" << run.output;
        SaveTrail trail;
        trail.Read(run.output);
        ASSERT_TRUE(trail.passed) << s.name << ": no save point passed";
        const std::string missed = s.reached(*trail.passed);
        ASSERT_EQ(missed, "") << s.name << " (the script no longer plays what it should; last save "
                              << Text(*trail.passed) << ")";
        ASSERT_EQ(Check(data, trail), "") << s.name << ", after a clean quit";
        s.runSeconds = run.seconds;
        s.savings = trail.savings;
    }

    const unsigned seed = std::random_device{}();
    std::mutex lock;
    std::vector<std::string> failures;
    std::atomic<int> kills{0}, runs{0};
    std::atomic<int> killsInsideASave{0};
    auto worker = [&](unsigned workerSeed) {
        std::mt19937 rng(workerSeed);
        for (;;) {
            const int n = runs++;
            if (n >= kMaxRuns || kills.load() >= kMinKills) return;
            const Scenario& s = scenarios[static_cast<std::size_t>(n) % scenarios.size()];
            const fs::path script = _dir / ("script" + std::to_string(n % scenarios.size()) + ".txt");
            const fs::path data = _dir / ("run" + std::to_string(n));
            if (!s.seed.empty()) fs::copy(s.seed, data, fs::copy_options::recursive);
            // Half the kills land at a random time of the run, half as a chosen save begins.
            std::function<bool(const std::string&, double)> killWhen;
            std::string how;
            if (n % 2 == 0) {
                const double at = std::uniform_real_distribution<double>(0.0, s.runSeconds * 1.1)(rng);
                how = "after " + std::to_string(at) + " s";
                killWhen = [at](const std::string&, double elapsed) { return elapsed >= at; };
            } else {
                const int k = std::uniform_int_distribution<int>(1, std::max(1, s.savings))(rng);
                how = "at save " + std::to_string(k);
                killWhen = [k](const std::string& output, double) {
                    int seen = 0;
                    for (auto at = output.find(kSaving); at != std::string::npos; at = output.find(kSaving, at + 1))
                        ++seen;
                    return seen >= k;
                };
            }
            const auto run = RunVorn(Args(s, data, script), killWhen);
            SaveTrail trail;
            trail.Read(run.output);
            if (run.killed) {
                ++kills;
                if (trail.inside) ++killsInsideASave;
            }
            const std::string problem = Check(data, trail);
            std::error_code ec;
            if (problem.empty()) {
                fs::remove_all(data, ec);
                continue;
            }
            std::lock_guard guard(lock);
            failures.push_back(s.name + ", killed " + how + (run.killed ? "" : " (it ended first)") + " [random seed " +
                               std::to_string(seed) + ", run " + std::to_string(n) + ", data kept in " + data.string() +
                               "]: " + problem);
        }
    };
    std::vector<std::thread> threads;
    const unsigned parallel = std::max(2u, std::min(6u, std::thread::hardware_concurrency() / 2));
    for (unsigned i = 0; i < parallel; ++i) threads.emplace_back(worker, seed + i);
    for (auto& t : threads) t.join();

    for (const auto& f : failures) ADD_FAILURE() << f;
    EXPECT_GE(kills.load(), 50) << "only " << kills.load() << " of " << std::min(runs.load(), kMaxRuns)
                                << " runs were killed before they ended";
    RecordProperty("kills", kills.load());
    RecordProperty("kills_inside_a_save", killsInsideASave.load());
    std::printf("%d kills in %d runs, %d of them inside a save\n", kills.load(), std::min(runs.load(), kMaxRuns),
                killsInsideASave.load());
}

}  // namespace
