/*
 * Brings the addressable catalogues up to date in one coroutine; each step is awaited before the
 * next, so a failing step skips those after it.
 */
#include "Plugins/KQ/Runtime/Manager_Bundle.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace KQ {

Engine::Task<> Manager_Bundle::Init() {
    co_await Engine::Addressables::InitializeAsync();
    Engine::Log::Info("[寻址]检查");
    std::vector<std::string> catalogs = co_await Engine::Addressables::CheckForCatalogUpdates();
    if (!catalogs.empty()) {
        std::string line = "[寻址]更新: ";
        for (const auto& name : catalogs) line += name + ", ";
        Engine::Log::Info(line);
        // Measured for the log alone; the update follows whatever the size.
        const std::int64_t bytes = co_await Engine::Addressables::GetDownloadSizeAsync(catalogs);
        // Bytes to mebibytes: 1572864 gives 1.5, logged as "1.50".
        const float mebibytes = static_cast<float>(bytes) / 1024.0f / 1024.0f;
        char size[32];
        std::snprintf(size, sizeof size, "%.2f", static_cast<double>(mebibytes));
        Engine::Log::Info(std::string("[寻址]更新大小：") + size);
        co_await Engine::Addressables::UpdateCatalogs(catalogs);
    } else {
        Engine::Log::Info("[寻址]无更新");
    }
}

}  // namespace KQ
