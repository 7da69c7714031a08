/*
 * Keeps an in-memory catalogue behind the Addressables calls: the set-up calls fill one
 * process-wide state and the tasks read it. Nothing is downloaded here; sizes are the figures put
 * in beforehand, and applying an update only removes its entry.
 */
#include "engine/content/Addressables.h"

#include <algorithm>

namespace Engine {

namespace {
struct Entry {
    std::string key;
    std::type_index type;
    std::any asset;
};
struct Catalogue {
    std::vector<Entry> assets;
    std::vector<Addressables::CatalogUpdate> updates;
    std::string initFailure;
};
Catalogue& State() {
    static Catalogue state;
    return state;
}
}  // namespace

Task<> Addressables::InitializeAsync() {
    if (!State().initFailure.empty()) throw std::runtime_error(State().initFailure);
    co_return;
}

Task<std::vector<std::string>> Addressables::CheckForCatalogUpdates() {
    std::vector<std::string> names;
    for (const auto& u : State().updates) names.push_back(u.name);
    co_return names;
}

// An update counts once however often its name is in the keys, and unknown keys add nothing: with
// a at 100 bytes and b at 50, the keys a, a, c give 100.
Task<std::int64_t> Addressables::GetDownloadSizeAsync(std::vector<std::string> keys) {
    std::int64_t bytes = 0;
    for (const auto& u : State().updates)
        if (std::find(keys.begin(), keys.end(), u.name) != keys.end()) bytes += u.downloadBytes;
    co_return bytes;
}

Task<> Addressables::UpdateCatalogs(std::vector<std::string> catalogs) {
    std::erase_if(State().updates, [&](const CatalogUpdate& u) {
        return std::find(catalogs.begin(), catalogs.end(), u.name) != catalogs.end();
    });
    co_return;
}

void Addressables::SetCatalogUpdates(std::vector<CatalogUpdate> updates) { State().updates = std::move(updates); }

void Addressables::SetInitializationFailure(std::string message) { State().initFailure = std::move(message); }

// Clears the initialisation failure as well.
void Addressables::Reset() { State() = Catalogue{}; }

void Addressables::AddAsset(const std::string& key, std::type_index type, std::any asset) {
    State().assets.push_back(Entry{key, type, std::move(asset)});
}

// The type must match exactly, so an asset added as a derived class is not found as its base. With
// duplicates the first one added wins.
std::any Addressables::Find(const std::string& key, std::type_index type) {
    for (const Entry& e : State().assets)
        if (e.key == key && e.type == type) return e.asset;
    throw InvalidKeyException("No asset of the requested kind under the key '" + key + "'");
}

}  // namespace Engine
