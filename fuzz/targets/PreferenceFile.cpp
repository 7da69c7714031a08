// The preference file as found on disk: any bytes at <data folder>/prefs.sqlite.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace FuzzTargetsOf {

void RunPreferenceFile(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = FuzzTargets::ScratchFolder("preference-file");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
    FuzzTargets::WriteFile(folder / Engine::PreferenceStore::kFileName,
                           std::string_view(reinterpret_cast<const char*>(data), size));

    bool saved = false;
    {
        Engine::PreferenceStore store(folder);
        // Whatever the file held, a store that keeps a file takes new values and saves them.
        store.SetInt("fuzz.int", 2147483647);
        store.SetFloat("fuzz.float", -0.0f);
        store.SetString("fuzz.text", std::string("a\0b", 3));
        saved = store.Save();
        FuzzTargets::Check(saved || !store.IsPersistent(), "a store with a file saves");
    }
    if (!saved) return;
    // The file it left reads back whole and clean: a repaired store is not repaired again.
    Engine::LogCapture log;
    Engine::PreferenceStore reopened(folder);
    FuzzTargets::Check(!log.Contains(Engine::LogLevel::Error, "is corrupt"), "a saved store opens without repair");
    FuzzTargets::Check(reopened.GetInt("fuzz.int") == 2147483647, "the int reads back");
    const float f = reopened.GetFloat("fuzz.float", 1.0f);
    FuzzTargets::Check(f == 0.0f && std::signbit(f), "the float reads back with its sign");
    FuzzTargets::Check(reopened.GetString("fuzz.text") == std::string("a\0b", 3), "the text reads back");
}

void SeedPreferenceFile(const fs::path& folder) {
    // A store holding every shipped setting as text, and numbers of both kinds at their edges.
    const fs::path work = FuzzTargets::ScratchFolder("preference-seed");
    fs::remove_all(work / Engine::PreferenceStore::kFileName);
    {
        Engine::PreferenceStore store(work);
        for (const auto& [key, value] : FuzzTargets::ShippedSettings()) store.SetString(key, value.substr(0, 200));
        store.SetInt("attempt", 12);
        store.SetInt("crntChallange_Chapter", 2147483647);
        store.SetFloat("bestHeight", std::numeric_limits<float>::infinity());
        store.SetFloat("gift_timer", 4.5f);
        FuzzTargets::Check(store.Save(), "the seed store saves");
    }
    FuzzTargets::WriteFile(folder / "settings.sqlite",
                           FuzzTargets::ReadFile(work / Engine::PreferenceStore::kFileName));
    fs::remove_all(work);
}

}  // namespace FuzzTargetsOf
