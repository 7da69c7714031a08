/*
 * Builds the stage catalogue from a JSON asset, draws random stages for the Challenge mode and
 * looks up stages and background gradients by id. Load fills _stages first and then resolves the
 * two pools against it, so pool entries point to the same templates. A draw picks a pool by
 * chapter and level, filters it through Candidates and takes from that copy, leaving the pools
 * untouched. The count query runs the same two steps, so both agree on what can be drawn.
 */
#include "Project/Scripts/Configs/Provider_Stages.h"

#include <set>

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/Configs/Asset_Files.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/Stages/Loader_Stage_Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

namespace Vorn::Configs {

namespace {

// Start and end colours of the Challenge levels, chapter by chapter, five levels each.
constexpr const char* kStartColors[55] = {
    "#61cad4", "#5ecfad", "#90b2cd", "#c3cda6", "#79afcb", "#b37298", "#e09971", "#d07aaf", "#d5aa7d", "#d88372",
    "#9fbbd8", "#e0c496", "#ab8fdb", "#9caada", "#84b6d6", "#87d3ba", "#a4bad9", "#87cc96", "#b4c184", "#7eb8c6",
    "#dcaa96", "#d5ae94", "#cd83d8", "#dc94aa", "#cd99ce", "#ac90ce", "#89c8c9", "#d5b38d", "#85a1c8", "#7abf9b",
    "#ddc87e", "#dea5c9", "#d9b068", "#d38171", "#c8d6a3", "#caadac", "#d38479", "#d99c86", "#d47777", "#7c97c9",
    "#aeb4c3", "#88ccd4", "#75d0c2", "#b0b7cc", "#d4bdaa", "#db8888", "#8dabd8", "#d37fc8", "#d17777", "#8b9bce",
    "#8daec1", "#939ecd", "#b988bb", "#968fc3", "#be7dac"};
// Index-matched with kStartColors: the same position in both arrays makes one gradient, so entries
// must be added or moved in pairs.
constexpr const char* kEndColors[55] = {
    "#4aba81", "#5b8ec7", "#b2c88c", "#6aa5bb", "#d5a68f", "#da836f", "#d57bc5", "#d77474", "#da7373", "#dfc67b",
    "#ddaa7c", "#747bb6", "#6ba4c8", "#bc75c5", "#8e69c7", "#5eafc5", "#71c67f", "#c0c575", "#6fc093", "#6abf67",
    "#d375aa", "#c77bb9", "#d48b8b", "#c278c8", "#737ac1", "#6cc3ab", "#cea580", "#75c5b7", "#a9c895", "#6794cb",
    "#e48073", "#e4825f", "#dc7361", "#b45ec6", "#d68989", "#d06b5f", "#ddb672", "#b977c6", "#c257b2", "#c25c9c",
    "#787fca", "#6f6fca", "#687dc0", "#6ebea1", "#9592bc", "#7f9bd4", "#de9382", "#ca6c7d", "#8679c5", "#b67ec5",
    "#b279bc", "#db7861", "#cf8270", "#c97584", "#8d73c8"};

// Keeps the ids in file order. A missing key, a value that is not a list and a non-text element
// throw the same message; an empty list is accepted.
std::vector<std::string> ReadIds(const Engine::JsonValue& root, const char* key) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_array())
        throw Config_Error(std::string(Provider_Stages::AssetPath) + " field \"" + key +
                           "\": a list of stage ids is required");
    std::vector<std::string> ids;
    for (const auto& v : *it) {
        if (!v.is_string())
            throw Config_Error(std::string(Provider_Stages::AssetPath) + " field \"" + key +
                               "\": a list of stage ids is required");
        ids.push_back(v.get<std::string>());
    }
    return ids;
}

}  // namespace

Provider_Stages Provider_Stages::Load() {
    const Engine::JsonValue root =
        Configs::Asset_Files::ParseJson(Asset_Files::ReadText(AssetPath), std::string(AssetPath));
    Provider_Stages provider;
    std::set<std::string> seen;
    for (const std::string& id : ReadIds(root, "_stages")) {
        // insert reports false in second when the id is already present. The set serves only this
        // check, while _stages keeps the file order.
        if (!seen.insert(id).second)
            throw Config_Error(std::string(AssetPath) + " field \"_stages\": stage id \"" + id + "\" is listed twice");
        provider._stages.push_back(&Stages::Loader_Stage_Templates::LoadStage(id));
    }
    // Turns a list of ids into pointers taken from _stages, so it must run after the loop above;
    // an id not loaded there throws.
    auto pool = [&](const char* key) {
        std::vector<const Stages::BaseStage*> out;
        for (const std::string& id : ReadIds(root, key)) {
            const Stages::BaseStage* stage = nullptr;
            for (const auto* s : provider._stages)
                if (s->Id() == id) stage = s;
            if (!stage)
                throw Config_Error(std::string(AssetPath) + " field \"" + key + "\": stage id \"" + id +
                                   "\" is not in \"_stages\"");
            out.push_back(stage);
        }
        return out;
    };
    provider._lowStages = pool("_lowStages");
    provider._challengeStages = pool("_challengeStages");
    // The gradient list is optional: without the key the table stays empty and Load still
    // succeeds.
    if (auto it = root.find("bgGradients"); it != root.end()) {
        if (!it->is_array())
            throw Config_Error(std::string(AssetPath) + " field \"bgGradients\": a list of gradients is required");
        for (const auto& g : *it) {
            if (!g.contains("id") || !g.contains("startColor") || !g.contains("endColor"))
                throw Config_Error(std::string(AssetPath) +
                                   " field \"bgGradients\": every gradient needs \"id\", "
                                   "\"startColor\" and \"endColor\"");
            provider.bgGradients.push_back({g["id"].get<std::string>(),
                                            KQ::Expansion::HexToColor(g["startColor"].get<std::string>()),
                                            KQ::Expansion::HexToColor(g["endColor"].get<std::string>())});
        }
    }
    return provider;
}

const Stages::BaseStage* Provider_Stages::GetStageObject(const std::string& stageId) const {
    for (const auto* stage : _stages)
        if (stage && stage->Id() == stageId) return stage;
    Engine::Log::Error("Provider_Stages-GetStageObject :: Stage object not found! Input stage id " + stageId);
    return nullptr;
}

// Chapter 0 uses the low pool at levels 0 to 4: with LowPoolLevels 5, level 4 is not above 4 and
// gives _lowStages, while level 5 gives _challengeStages. Chapter 1 at level 0 already uses
// _challengeStages. A null name means the caller does not need the pool's name.
const std::vector<const Stages::BaseStage*>& Provider_Stages::PoolFor(int chapter, int level, std::string* name) const {
    const bool challenge = chapter != 0 || level > LowPoolLevels - 1;
    if (name) *name = challenge ? "_challengeStages" : "_lowStages";
    return challenge ? _challengeStages : _lowStages;
}

// Searching with rfind from position 0 can match only at the beginning, which makes it a
// starts-with test. The result is a new vector in pool order that the caller may change freely.
std::vector<const Stages::BaseStage*> Provider_Stages::Candidates(const std::vector<const Stages::BaseStage*>& pool) {
    std::vector<const Stages::BaseStage*> out;
    for (const auto* stage : pool)
        if (stage && stage->Id().rfind(RandomStagePrefix, 0) == 0 && stage->Id() != ShortStageId) out.push_back(stage);
    return out;
}

// Draws without replacement: each chosen candidate is erased, so with 5 candidates and counts 3
// the picks are made from 5, 4 and 3. The pool follows the saved Challenge position. A counts of 0
// gives an empty list.
std::vector<const Stages::BaseStage*> Provider_Stages::GetRandomStageObject(int counts) const {
    std::string poolName;
    auto candidates = Candidates(PoolFor(Data::Manager_Save_Load::getCurrentChallenge_Chapter(),
                                         Data::Manager_Save_Load::getCurrentChallenge_Level(), &poolName));
    if (counts > static_cast<int>(candidates.size()))
        throw Config_Error("Provider_Stages-GetRandomStageObject :: the pool \"" + poolName + "\" holds " +
                           std::to_string(candidates.size()) + " stages that can be drawn, a level asks for " +
                           std::to_string(counts));
    std::vector<const Stages::BaseStage*> result;
    for (int n = 0; n < counts; ++n) {
        const int i = Engine::Random::Range(0, static_cast<int>(candidates.size()));
        result.push_back(candidates[static_cast<size_t>(i)]);
        candidates.erase(candidates.begin() + i);
    }
    return result;
}

// The pointer refers into bgGradients, so a later Set, which clears and refills that vector,
// invalidates it.
const ChallengeBgGradient* Provider_Stages::GetChallengeBgGradient(const std::string& id) const {
    for (const auto& g : bgGradients)
        if (g.id == id) return &g;
    Engine::Log::Error("Provider_Stages-GetChallengeBgGradient :: Gradient not found! Input gradient id " + id);
    return nullptr;
}

// Takes the position as arguments, so a level can be checked against its pool without reading the
// saved progress.
int Provider_Stages::CountRandomStageCandidates(int chapter, int level) const {
    return static_cast<int>(Candidates(PoolFor(chapter, level)).size());
}

// Discards the gradients already held and builds 55 from the colour arrays. Chapter i and level j
// use index 5 * i + j: 2 and 3 give the id "2_3" from index 13, and the last pair, 10 and 4,
// reaches index 54.
void Provider_Stages::Set() {
    bgGradients.clear();
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 4; ++j)
            bgGradients.push_back({std::to_string(i) + "_" + std::to_string(j),
                                   KQ::Expansion::HexToColor(kStartColors[5 * i + j]),
                                   KQ::Expansion::HexToColor(kEndColors[5 * i + j])});
}

}  // namespace Vorn::Configs
