/*
 * Exercises the KQ::Expansion helpers for JSON, Base64, folders, polling and child processes
 * against real files in the data folder that FrameworkFixture makes for each test. Results are
 * checked through return values, through what is left on disk and through a LogCapture, which has
 * to exist before the call whose messages it checks. The asynchronous helpers return tasks that
 * move on when the test steps the runtime, so those tests run frames before they look at a task.
 * Failures differ by helper: some throw, while others only log and leave defaults or a completed
 * task.
 */
#include "Plugins/KQ/Runtime/Expansion_Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "FrameworkFixture.h"
#include "Plugins/KQ/Runtime/Exceptions.h"
#include "Plugins/KQ/Runtime/Expansion_Json.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

using namespace KQ;
namespace fs = std::filesystem;

namespace {
// The defaults matter: "none" and 0 differ from anything the tests put in the JSON, so a member
// that was skipped can be told from one that was read.
struct Record {
    std::string name = "none";
    int level = 0;
    std::vector<int> scores;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::JsonKey("name", &Record::name), Engine::JsonKey("level", &Record::level),
                          Engine::JsonKey("scores", &Record::scores)};
    }
};
// The stream is a temporary, so it is closed and flushed at the end of the statement and the code
// under test sees the full text. Binary mode keeps the bytes as given.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
}  // namespace

class ExpansionFilesTest : public FrameworkFixture {
protected:
    // Only builds the path; nothing is created on disk, which is why absent names can be used for
    // the missing-file cases.
    fs::path Dir(const std::string& name) { return _dataDir / name; }
};

TEST_F(ExpansionFilesTest, JsonTextAndDeepCopies) {
    Record r{"pop", 3, {1, 2}};
    EXPECT_EQ(Expansion::SerializeJson(r), R"({"name":"pop","level":3,"scores":[1,2]})");
    Record copy = Expansion::DeepCopy(r);
    EXPECT_EQ(copy.scores, r.scores);
    // Equal content at a different address proves that the vector's storage was copied, not
    // shared.
    EXPECT_NE(copy.scores.data(), r.scores.data());
}

TEST_F(ExpansionFilesTest, DeserializeJsonSkipsBadMembersAndNulls) {
    const fs::path file = Dir("record.json");
    // One null, one wrong type and one good value, in that order: the last shows that reading goes
    // on after a member that failed.
    const std::string text = R"({"name":null,"level":"three","scores":[4]})";
    Write(file, text);
    Engine::LogCapture log;
    const Record r = Expansion::DeserializeJson<Record>(file.string());
    EXPECT_EQ(r.name, "none") << "null leaves the default";
    EXPECT_EQ(r.level, 0) << "the wrong type leaves the default";
    EXPECT_EQ(r.scores, std::vector<int>{4});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, text)) << "the text itself is logged";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "level"));
    // A file that cannot be opened throws, unlike a bad member, which is logged and skipped.
    EXPECT_THROW(Expansion::DeserializeJson<Record>(Dir("missing.json").string()), IOException);
}

TEST_F(ExpansionFilesTest, Base64RoundTripsAndRefusesBadText) {
    // Lengths 0 to 4 cover each remainder modulo 3, and so each padding form. The explicit length
    // 2 keeps the leading zero byte, which would otherwise end the string at once.
    for (const std::string& text :
         std::vector<std::string>{"", "a", "ab", "abc", "abcd", "气球 ☂ ok", std::string("\0x", 2)})
        EXPECT_EQ(Expansion::Base64Decode(Expansion::Base64Encode(text)), text) << text;
    // Two characters of three UTF-8 bytes each make six bytes, so eight symbols and no padding;
    // "ab" below has two bytes and needs one '='.
    EXPECT_EQ(Expansion::Base64Encode("气球"), "5rCU55CD");
    EXPECT_EQ(Expansion::Base64Encode("ab"), "YWI=");
    // In order: missing padding, padding in the middle, a symbol outside the alphabet, data after
    // the padding, and padding in front.
    for (const char* bad : {"YWI", "Y=WI", "YW*=", "YQ==YQ==", "=YWI"})
        EXPECT_THROW(Expansion::Base64Decode(bad), FormatException) << bad;
}

TEST_F(ExpansionFilesTest, FoldersAndFiles) {
    const fs::path full = Dir("full");
    Write(full / "a.txt", "a");
    Write(full / "sub" / "b.txt", "b");
    // The folder already holds a file and a subfolder, so the call must clear it as well as make
    // sure it exists.
    Expansion::CreateNewDirectory(full.string());
    EXPECT_TRUE(fs::is_directory(full));
    EXPECT_TRUE(fs::is_empty(full));

    Expansion::DeleteAtPath(Dir("nothing").string());  // nothing there: nothing happens
    Write(Dir("file.txt"), "x");
    Expansion::DeleteAtPath(Dir("file.txt").string());
    EXPECT_FALSE(fs::exists(Dir("file.txt")));
    Write(full / "c.txt", "c");
    EXPECT_THROW(Expansion::DeleteAtPath(full.string()), fs::filesystem_error) << "only empty folders go";

    const fs::path source = Dir("source");
    Write(source / "top.txt", "top");
    Write(source / "deep" / "deeper" / "leaf.txt", "leaf");
    // The destination does not exist yet and the source is nested two levels deep, so the copy has
    // to create folders as it descends. The same call fails further down because the destination
    // then has content.
    Expansion::ReplaceDirectory(source.string(), Dir("copy").string());
    std::ifstream leaf(Dir("copy") / "deep" / "deeper" / "leaf.txt");
    std::string content;
    leaf >> content;
    EXPECT_EQ(content, "leaf");
    EXPECT_TRUE(fs::exists(Dir("copy") / "top.txt"));
    EXPECT_THROW(Expansion::ReplaceDirectory(source.string(), Dir("copy").string()), fs::filesystem_error)
        << "a destination with content fails";
    EXPECT_THROW(Expansion::ReplaceDirectory(Dir("absent").string(), Dir("copy2").string()), fs::filesystem_error);

    EXPECT_EQ(Expansion::Load("any"), "");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The suffix compared on the next line is 9 characters long.
    EXPECT_EQ(Expansion::DataPath().rfind("jar:file:", 0), 0u);
    EXPECT_EQ(Expansion::StreamingAssetsPath().substr(Expansion::StreamingAssetsPath().size() - 9), "!/assets/");
}

TEST_F(ExpansionFilesTest, WaitUntilAsyncWaitsATenthOfASecondBetweenAnswers) {
    struct Case {
        int trueOnCall;
        int waits;
    };
    // With the third answer true, the calls give false, false, true, so there are two waits and
    // about 0.2 seconds of game time.
    for (const Case c : {Case{1, 0}, Case{3, 2}}) {
        int calls = 0;
        const double start = Engine::Time::GameTime();
        auto task = Expansion::WaitUntilAsync([&]() -> Engine::Task<bool> { co_return ++calls >= c.trueOnCall; });
        if (c.waits == 0) {
            EXPECT_TRUE(task.IsCompleted()) << "no wait when the first answer is true";
            continue;
        }
        while (!task.IsCompleted()) Runtime().Step();
        EXPECT_EQ(calls, c.trueOnCall);
        // Time advances in whole frames, so the end can overshoot the exact multiple a little;
        // 0.04 is well below one more wait of 0.1.
        EXPECT_NEAR(Engine::Time::GameTime() - start, 0.1 * c.waits, 0.04);
    }
    // This condition never becomes true, so only the token can end the task. Frames run before the
    // cancel put it in the middle of a wait.
    Engine::CancellationTokenSource cancel;
    auto never = Expansion::WaitUntilAsync([]() -> Engine::Task<bool> { co_return false; }, cancel.Token());
    Runtime().RunFrames(2);
    cancel.Cancel();
    Runtime().RunFrames(2);
    ASSERT_TRUE(never.IsCompleted());
    EXPECT_TRUE(never.IsCanceled());
}

TEST_F(ExpansionFilesTest, RunProcessStartsExactlyTheProgramAndHandsItTheArgumentsOnStandardInput) {
    const fs::path folder = Dir("tool");
    fs::create_directories(folder);
    // A program that echoes its input, its argument count and its folder, and writes to stderr.
    Write(folder / "echo.sh", "#!/bin/sh\nread line\necho \"in=$line argc=$# pwd=$(pwd)\"\necho warn >&2\n");
    // Without the execute permission the script could not be started as a program through its
    // first line.
    fs::permissions(folder / "echo.sh", fs::perms::owner_all);
    Engine::LogCapture log;
    // A shell would split this text at the semicolon and run both commands; here it must arrive
    // unchanged as one input line.
    auto task = Expansion::RunProcess(folder.string(), "echo.sh", "a; touch hacked $(id)");
    Runtime().RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
    // argc=0 shows that nothing was passed on the command line. The path is made canonical because
    // the temporary folder may be reached through a symbolic link.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                             "Output: in=a; touch hacked $(id) argc=0 pwd=" + fs::canonical(folder).string()));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Error: warn"));
    EXPECT_FALSE(fs::exists(folder / "hacked")) << "the arguments are never run by a shell";

    // Clearing the capture keeps messages of the first run from satisfying the check below.
    log.Clear();
    auto missing = Expansion::RunProcess(folder.string(), "no-such-program");
    Runtime().RunFrames(2);
    ASSERT_TRUE(missing.IsCompleted());
    // A program that cannot be started is reported in the log only; a caller that awaits the task
    // gets no exception.
    EXPECT_FALSE(missing.IsFaulted());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "启动exe失败: "));
}
