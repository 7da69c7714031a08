#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

/// A fresh runtime on the virtual clock (1/60 s) with its own temporary data folder.
class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        Start();
    }
    void TearDown() override {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    /// (Re)starts the runtime on the same data folder.
    void Start(double frameSeconds = 1.0 / 60.0) {
        runtime.reset();
        Engine::RuntimeOptions options;
        options.clock = std::make_unique<Engine::VirtualClock>(frameSeconds);
        options.dataDirectory = dataDir;
        options.assetsDirectory = dataDir / "assets";
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
    }
    void Frames(int n) { runtime->RunFrames(n); }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Runtime> runtime;
};
