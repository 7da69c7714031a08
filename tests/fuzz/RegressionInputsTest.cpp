#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

// The inputs that once broke a rule, and the seeds every target starts from, run through the
// fuzz harnesses in the normal build: a harness aborts the process when a rule breaks.
TEST(FuzzRegressionInputs, EveryKeptInputAndEverySeedPassesItsTarget) {
    const fs::path kept = fs::path(VORN_SOURCE_DIR) / "fuzz" / "regressions";
    const fs::path seeds = fs::temp_directory_path() / ("vorn-fuzz-seeds-" + std::to_string(getpid()));
    int inputs = 0;
    for (const FuzzTarget& target : FuzzTargets::All()) {
        SCOPED_TRACE(target.name);
        target.writeSeeds(seeds / target.name);
        std::vector<fs::path> files;
        for (const fs::path& folder : {kept / target.name, seeds / target.name}) {
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(folder, ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        EXPECT_FALSE(files.empty()) << "a target without inputs";
        for (const fs::path& file : files) {
            const std::string bytes = FuzzTargets::ReadFile(file);
            target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++inputs;
        }
    }
    fs::remove_all(seeds);
    EXPECT_GT(inputs, 50);
}

}  // namespace
