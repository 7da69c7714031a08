#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "PreferenceDisk.h"
#include "RuntimeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceFlush.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

class PreferenceFlushTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Prefs::SetInt("created", 1);
        ASSERT_TRUE(Prefs::Save());  // the file and its table exist
        disk.emplace(runtime->Preferences().FilePath());
    }
    void TearDown() override {
        disk.reset();
        RuntimeFixture::TearDown();
    }
    /// Frames until the key holds the value on disk; -1 when it does not within `limit` frames.
    int FramesUntilOnDisk(const std::string& key, const std::string& value, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            runtime->Step();
            if (disk->Value(key) == value) return frame;
        }
        return -1;
    }

    std::optional<PreferenceDisk> disk;
};

TEST_F(PreferenceFlushTest, AnUnsavedChangeIsWrittenWithinASecondOfGameOrRealTime) {
    struct Case {
        double timeScale;
        int frames;  // at 60 frames a second, the first one being the frame of the change
    };
    // A stopped time scale (the revive blink) delays nothing: real time counts as well.
    for (const Case c : {Case{1.0, 61}, Case{0.0, 61}, Case{2.0, 31}}) {
        runtime->TimeValues().timeScale = c.timeScale;
        const std::string value = std::to_string(c.frames) + "@" + std::to_string(c.timeScale);
        runtime->Step();
        Prefs::SetString("changed", value);
        EXPECT_EQ(FramesUntilOnDisk("changed", value, 120), c.frames) << "time scale " << c.timeScale;
    }
}

TEST_F(PreferenceFlushTest, FramesWithoutChangesWriteNothing) {
    const int before = disk->DataVersion();
    runtime->RunFrames(300);
    EXPECT_EQ(disk->DataVersion(), before) << "nothing changed, nothing written";

    // Changes within the second go out together, one second after the first of them.
    Prefs::SetInt("a", 1);
    runtime->RunFrames(20);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("created");
    EXPECT_EQ(FramesUntilOnDisk("a", "1", 120), 41);
    EXPECT_EQ(disk->Value("b"), "2");
    EXPECT_EQ(disk->Value("created"), std::nullopt);
    const int afterOneWrite = disk->DataVersion();
    EXPECT_NE(afterOneWrite, before);
    runtime->RunFrames(300);
    EXPECT_EQ(disk->DataVersion(), afterOneWrite);
    EXPECT_FALSE(runtime->Preferences().HasPendingChanges());
}

TEST_F(PreferenceFlushTest, PauseAndFocusLossWriteAtOnceAndResumeDoesNot) {
    struct Case {
        const char* what;
        void (*report)(Runtime&);
        bool writes;
    };
    for (const Case c : {Case{"pause", [](Runtime& r) { r.SetPaused(true); }, true},
                         Case{"resume", [](Runtime& r) { r.SetPaused(false); }, false},
                         Case{"focus loss", [](Runtime& r) { r.SetFocused(false); }, true},
                         Case{"focus back", [](Runtime& r) { r.SetFocused(true); }, false}}) {
        Prefs::SetString("state", c.what);
        c.report(*runtime);
        EXPECT_EQ(disk->Value("state") == std::optional<std::string>(c.what), c.writes) << c.what;
        runtime->RunFrames(61);
        EXPECT_EQ(disk->Value("state"), c.what) << c.what << ": at the latest a second later";
    }
}

TEST_F(PreferenceFlushTest, AFailedWriteIsLoggedOnceKeptInMemoryAndRetriedAtTheNextSave) {
    disk->BreakWrites();
    LogCapture log;
    Prefs::SetInt("gold", 50);
    runtime->RunFrames(600);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one failed write, not one a frame";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the changes stay pending"));
    EXPECT_EQ(Prefs::GetInt("gold"), 50) << "the value stays in memory";
    EXPECT_EQ(disk->Value("gold"), std::nullopt);

    // A save point tries again: still failing, it is logged again and the value is still kept.
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    disk->MendWrites();
    runtime->RunFrames(600);
    EXPECT_EQ(disk->Value("gold"), std::nullopt) << "the schedule leaves the retry to the next save point";
    runtime->SetPaused(true);
    EXPECT_EQ(disk->Value("gold"), "50");

    // Once a write went through, the schedule is back.
    Prefs::SetInt("gold", 60);
    EXPECT_EQ(FramesUntilOnDisk("gold", "60", 120), 61);
}

TEST_F(PreferenceFlushTest, AStoreInMemoryOnlyNeverTriesOnItsOwn) {
    // A data folder that is a file: the store cannot open and keeps values in memory.
    const auto blocked = dataDir / "blocked";
    { std::ofstream(blocked) << "not a folder"; }
    LogCapture log;
    PreferenceStore store(blocked / "inner");
    ASSERT_FALSE(store.IsPersistent());
    PreferenceFlush flush(store);
    store.SetInt("k", 1);
    int writes = 0;
    for (int frame = 0; frame < 600; ++frame) writes += flush.EndOfFrame(frame / 60.0, frame / 60.0);
    EXPECT_EQ(writes, 1) << "one attempt, then the schedule waits for a save point";
    EXPECT_TRUE(store.IsWriteFailing());
    EXPECT_EQ(store.GetInt("k"), 1);
}

}  // namespace
