#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

/// A process of the game for the services: the runtime on the 1/60 s virtual clock with its own
/// data folder, the outside stand-ins ticking every frame, the services' static state fresh.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new process on the same data folder (the previous one quits cleanly first).
    void StartProcess();
    void Quit();
    void Frames(int n) { _runtime->RunFrames(n); }

    /// The log lines that begin with the text, oldest first.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const;
    /// The event-log entries ("[FirebaseHandler] Event name: " lines) of that event.
    std::vector<std::string> EventLogEntries(const std::string& eventName) const;
    /// Names of the event-analytics events sent so far.
    static std::vector<std::string> EventAnalyticsNames();

    std::filesystem::path _dataDir;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::LogCapture> _log;

private:
    Engine::Subscription _outsideHook;
};
