#pragma once
#include <memory>
#include <string>

#include "Plugins/KQ/Runtime/IManager.h"
#include "engine/content/Addressables.h"
#include "engine/core/Task.h"

namespace KQ {

/// Start-up of the addressable-content system and loading of content by key.
class Manager_Bundle : public IManager {
public:
    /// Initialises the system, checks its catalogues and applies their updates, logging each step.
    /// A failure of the system fails the task; nothing is retried.
    Engine::Task<> Init();
    /// The asset of the key as a T; a failed load fails the task.
    template <class T>
    Engine::Task<std::shared_ptr<T>> LoadAsync(std::string key) {
        co_return co_await Engine::Addressables::LoadAssetAsync<T>(std::move(key));
    }
};

/// A named bundle entry; it keeps nothing.
class BundleInfo {
public:
    explicit BundleInfo(const std::string& /*name*/) {}
};

}  // namespace KQ
