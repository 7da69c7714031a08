#pragma once

#include <filesystem>

namespace Engine {

/// Process-level settings and state of the current runtime.
class Application {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    // frame pacing (the window front end honours them; headless runs ignore them)
    static int TargetFrameRate();
    /// Frames per second; -1 = the platform default.
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    /// 0 = off; n = wait for n vertical blanks per frame.
    static void SetVSyncCount(int count);

    // device switches
    static int SleepTimeout();
    /// Seconds, or kNeverSleep / kSystemSetting.
    static void SetSleepTimeout(int value);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // folders
    /// The persistent data folder (exists once the runtime started).
    static std::filesystem::path PersistentDataPath();

    // quitting
    /// Asks the loop to stop after this frame; Shutdown then runs the quit hooks and saves.
    static void Quit();
    /// True from the start of Shutdown.
    static bool IsQuitting();
};

}  // namespace Engine
