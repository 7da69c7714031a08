// The build record: the "BuildInfo" resource the build writes and the game reads at start.
#include <stdexcept>
#include <string>

#include "Builder/BuildInfoData.h"
#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace FuzzTargetsOf {

// The first load only normalises: the input may spell the record differently from ToString, so the
// round trip is measured from the written text and not from the raw bytes.
void RunBuildRecord(const std::uint8_t* data, std::size_t size) {
    Builder::BuildInfoData record;
    try {
        record.Load(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
        return;  // the documented refusals
    }
    const std::string written = record.ToString();
    Builder::BuildInfoData again;
    // Caught here so that the report carries the reader's own message; the same exception that is
    // an accepted refusal for raw input is a broken rule for text the record wrote itself.
    try {
        again.Load(written);
    } catch (const std::invalid_argument& e) {
        FuzzTargets::Fail(std::string("a written build record does not read back: ") + e.what());
    }
    FuzzTargets::Check(again.ToString() == written, "a written build record reads back unchanged");
}

void SeedBuildRecord(const fs::path& folder) {
    FuzzTargets::WriteFile(folder / "shipped.txt",
                           FuzzTargets::ReadFile(FuzzTargets::Assets() / "Resources" / "BuildInfo.txt"));
}

}  // namespace FuzzTargetsOf
