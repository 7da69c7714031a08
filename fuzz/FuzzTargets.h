#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The fuzz targets: each feeds one input to the code that reads that kind of outside data and
/// checks what must hold for any input (no crash, no hang, the documented errors only, and its
/// round trip). The libFuzzer executables (VORN_FUZZ) run them; the normal suite runs the inputs
/// kept under fuzz/regressions/<name>/ through the very same functions.
struct FuzzTarget {
    const char* name;
    /// One input; a broken rule ends the process with FuzzTargets::Fail.
    void (*run)(const std::uint8_t* data, std::size_t size);
    /// Writes the seed inputs, taken from the shipped content, into `folder`.
    void (*writeSeeds)(const std::filesystem::path& folder);
};

class FuzzTargets {
public:
    static const std::vector<FuzzTarget>& All();
    static const FuzzTarget* Find(std::string_view name);

    /// Reports the broken rule and aborts, which the fuzzer records as a finding.
    [[noreturn]] static void Fail(const std::string& what);
    static void Check(bool holds, const char* rule) {
        if (!holds) Fail(rule);
    }

    /// A folder of the process's own for the target's files (in memory when /dev/shm exists).
    static std::filesystem::path ScratchFolder(const std::string& name);
    /// The shipped content folder (VORN_ASSETS, else the source tree's).
    static std::filesystem::path Assets();
    static std::string ReadFile(const std::filesystem::path& file);
    static void WriteFile(const std::filesystem::path& file, std::string_view bytes);
    /// The shipped game settings (the "RemoteDefaults" resource) as key and value.
    static std::vector<std::pair<std::string, std::string>> ShippedSettings();
};

// The targets, one source file each under fuzz/targets/.
namespace FuzzTargetsOf {
void RunPreferenceFile(const std::uint8_t* data, std::size_t size);
void SeedPreferenceFile(const std::filesystem::path& folder);
void RunSaveRecord(const std::uint8_t* data, std::size_t size);
void SeedSaveRecord(const std::filesystem::path& folder);
void RunSettings(const std::uint8_t* data, std::size_t size);
void SeedSettings(const std::filesystem::path& folder);
void RunLevelTables(const std::uint8_t* data, std::size_t size);
void SeedLevelTables(const std::filesystem::path& folder);
void RunStageFiles(const std::uint8_t* data, std::size_t size);
void SeedStageFiles(const std::filesystem::path& folder);
void RunBuildRecord(const std::uint8_t* data, std::size_t size);
void SeedBuildRecord(const std::filesystem::path& folder);
void RunInputScript(const std::uint8_t* data, std::size_t size);
void SeedInputScript(const std::filesystem::path& folder);
void RunWireMessages(const std::uint8_t* data, std::size_t size);
void SeedWireMessages(const std::filesystem::path& folder);
}  // namespace FuzzTargetsOf
