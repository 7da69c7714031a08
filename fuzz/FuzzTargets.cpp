/*
 * Lists the fuzz targets by name and gives them shared helpers for failing, scratch folders,
 * assets and files. A target is looked up once by name and then run through the function pointers
 * in its table entry. Broken rules end the process through Fail, which is how the fuzzer learns of
 * them.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

const std::vector<FuzzTarget>& FuzzTargets::All() {
    using namespace FuzzTargetsOf;
    // Being static, the table outlives every pointer that Find hands out.
    static const std::vector<FuzzTarget> targets = {
        {"preference_file", RunPreferenceFile, SeedPreferenceFile},
        {"save_record", RunSaveRecord, SeedSaveRecord},
        {"settings", RunSettings, SeedSettings},
        {"level_tables", RunLevelTables, SeedLevelTables},
        {"stage_files", RunStageFiles, SeedStageFiles},
        {"build_record", RunBuildRecord, SeedBuildRecord},
        {"input_script", RunInputScript, SeedInputScript},
        {"wire_messages", RunWireMessages, SeedWireMessages},
    };
    return targets;
}

const FuzzTarget* FuzzTargets::Find(std::string_view name) {
    for (const FuzzTarget& target : All())
        if (name == target.name) return &target;
    return nullptr;
}

void FuzzTargets::Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: a rule is broken: %s\n", what.c_str());
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

fs::path FuzzTargets::ScratchFolder(const std::string& name) {
    // On Linux /dev/shm is held in memory, which spares the disk when files are rewritten for each
    // input.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's files.
    const fs::path folder = base / ("vorn-fuzz-" + std::to_string(getpid()) + "-" + name);
    fs::create_directories(folder);
    return folder;
}

fs::path FuzzTargets::Assets() {
    if (const char* assets = std::getenv("VORN_ASSETS"); assets && *assets) return assets;
    return fs::path(VORN_SOURCE_DIR) / "assets";
}

std::string FuzzTargets::ReadFile(const fs::path& file) {
    // A file that can't be opened yields an empty string, not an error.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void FuzzTargets::WriteFile(const fs::path& file, std::string_view bytes) {
    // The stream creates the file but not its folders.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::pair<std::string, std::string>> FuzzTargets::ShippedSettings() {
    const std::string text = ReadFile(Assets() / "Resources" / "RemoteDefaults.txt");
    const std::string entrySeparator = "\xC6\x92", valueSeparator = "\xE2\x88\xAB";
    std::vector<std::pair<std::string, std::string>> settings;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(entrySeparator, start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        // After the last entry this steps past the end and stops the loop: for 10 bytes without a
        // separator, end is 10 and start becomes 12. Both separators are several bytes long, so
        // skipping uses their size.
        start = end + entrySeparator.size();
        const std::size_t split = entry.find(valueSeparator);
        // Entries without a value separator, such as trailing blank text, are dropped.
        if (split == std::string::npos) continue;
        std::string key = entry.substr(0, split);
        // Trims line breaks and blanks left before the key; the value keeps its whitespace. For an
        // all-blank key the search returns npos, and erase then empties it.
        key.erase(0, key.find_first_not_of(" \t\r\n"));
        settings.emplace_back(key, entry.substr(split + valueSeparator.size()));
    }
    return settings;
}
