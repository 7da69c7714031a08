#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

/// A fresh runtime with its own data folder and a fixed seed for each test.
class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        _dataDir = std::filesystem::temp_directory_path() /
                   ("vorn-framework-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dataDir);
        StartRuntime();
    }
    void TearDown() override {
        _runtime.reset();
        std::filesystem::remove_all(_dataDir);
    }
    /// A new runtime on the same data folder, as a later launch sees it.
    void Relaunch() {
        _runtime.reset();
        StartRuntime();
    }
    Engine::Runtime& Runtime() { return *_runtime; }

    std::filesystem::path _dataDir;

private:
    void StartRuntime() {
        Engine::RuntimeOptions options;
        options.dataDirectory = _dataDir;
        options.seed = 12345;
        _runtime = std::make_unique<Engine::Runtime>(std::move(options));
    }
    std::unique_ptr<Engine::Runtime> _runtime;
};
