#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

namespace Engine {

/// A key the catalogue does not hold as the asked-for kind.
class InvalidKeyException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The addressable-content system: assets by key, and catalogues that may have updates with a
/// download size. Content is put in by the front end (or a test) through the set-up calls.
/// Main thread only.
class Addressables {
public:
    struct CatalogUpdate {
        std::string name;
        std::int64_t downloadBytes = 0;
    };

    // the system
    static Task<> InitializeAsync();
    /// Names of the catalogues that have updates.
    static Task<std::vector<std::string>> CheckForCatalogUpdates();
    /// Bytes to download for the keys (catalogue names count as keys of their content).
    static Task<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
    /// Applies the updates of the named catalogues; they have none afterwards.
    static Task<> UpdateCatalogs(std::vector<std::string> catalogs);
    /// The asset of the key as a T; fails with InvalidKeyException when there is none of that kind.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAssetAsync(std::string key) {
        co_return std::any_cast<std::shared_ptr<T>>(Find(key, std::type_index(typeid(T))));
    }

    // set-up
    template <class T>
    static void AddAsset(const std::string& key, std::shared_ptr<T> asset) {
        AddAsset(key, std::type_index(typeid(T)), std::any(std::move(asset)));
    }
    static void SetCatalogUpdates(std::vector<CatalogUpdate> updates);
    /// Makes initialisation fail with this message (empty: succeed).
    static void SetInitializationFailure(std::string message);
    /// Forgets every asset and update.
    static void Reset();

private:
    static void AddAsset(const std::string& key, std::type_index type, std::any asset);
    static std::any Find(const std::string& key, std::type_index type);
};

}  // namespace Engine
