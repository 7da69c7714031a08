#include "sdk/Scripts/Data/Settings.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"

namespace VESTRA::Data {

namespace {

constexpr const char* kResourceName = "VESTRASettings";

std::unique_ptr<Settings>& Held() {
    static std::unique_ptr<Settings> held;
    return held;
}

std::unique_ptr<Settings> LoadAsset() {
    auto text = Engine::Resources::LoadText(kResourceName);
    if (!text) return nullptr;
    try {
        return std::make_unique<Settings>(Engine::Json::Deserialize<Settings>(*text));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("VESTRASettings could not be read: ") + e.what());
        return nullptr;
    }
}

}  // namespace

const Settings* Settings::NullableInstance() {
    if (!Held()) Held() = LoadAsset();
    return Held().get();
}

const Settings& Settings::Instance() {
    if (const Settings* settings = NullableInstance()) return *settings;
    // A missing asset is not an error: the SDK runs with no ad units, level Error and no game id.
    Held() = std::make_unique<Settings>();
    return *Held();
}

void Settings::ResetForTests() { Held().reset(); }

}  // namespace VESTRA::Data
