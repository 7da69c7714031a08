// The libFuzzer entry points of one target, chosen when the executable is built.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

namespace {
const FuzzTarget* gTarget = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gTarget = FuzzTargets::Find(VORN_FUZZ_TARGET);
    if (!gTarget) FuzzTargets::Fail("no fuzz target named " VORN_FUZZ_TARGET);
    // The code under test logs every refusal; only a crash is news here.
    Engine::Log::SetStderrThreshold(Engine::LogLevel::Exception);
    if (const char* seeds = std::getenv("VORN_FUZZ_WRITE_SEEDS"); seeds && *seeds) {
        gTarget->writeSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gTarget->run(data, size);
    return 0;
}
