/*
 * Builds tutorials from authored JSON and rejects whatever it does not recognise. FromText opens a
 * Keys reader on the root and on each scenario, and ReadStep opens one per step; fields are taken
 * through the reader and Done closes each object, so a misspelt key is an error and not a silently
 * missing setting. Errors carry the path to the field, extended at each level. LoadAll confines a
 * failure to its own file.
 */
#include "Project/Scripts/Tutorial/Configs/Config_Tutorial.h"

#include <cmath>
#include <exception>
#include <set>

#include "Project/Scripts/Configs/Asset_Files.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Tutorial/Configs/Scenario_Tutorial.h"
#include "Project/Scripts/Tutorial/Steps/HandStep.h"
#include "Project/Scripts/Tutorial/Steps/Step_Slow_Fade_Screen_Tutorial.h"
#include "Project/Scripts/Tutorial/Steps/Step_Wait_Seconds.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace Vorn::Tutorial::Configs {

namespace {

using Engine::JsonValue;
using Vorn::Configs::Config_Error;

/// The keys of one JSON object, each read at most once; Done() fails on a key nobody read.
class Keys {
public:
    // Keeps only a reference, so the JSON value must outlive the reader. The message uses _where
    // because the parameter has already been moved from.
    Keys(const JsonValue& object, std::string where) : _object(object), _where(std::move(where)) {
        if (!object.is_object()) throw Config_Error(_where + ": an object is required");
    }
    // Being noreturn lets ReadTrigger end on it without a return value, and lets the readers below
    // use a value right after the check that guards it.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw Config_Error(_where + " field \"" + key + "\": " + what);
    }
    const JsonValue* Get(const std::string& key, bool required) {
        // Noted even when the key is absent; that does no harm, because Done walks only the keys
        // the object really has.
        _read.insert(key);
        if (_object.contains(key)) return &_object[key];
        if (required) Fail(key, "is required");
        return nullptr;
    }
    std::string Text(const std::string& key) {
        // A required Get throws rather than return null, so the pointer needs no check.
        const JsonValue* v = Get(key, true);
        if (!v->is_string() || v->get<std::string>().empty()) Fail(key, "a text is required");
        return v->get<std::string>();
    }
    // The fallback covers only an absent key; a value of the wrong type is an error.
    bool Flag(const std::string& key, bool fallback) {
        const JsonValue* v = Get(key, false);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(key, "true or false is required");
        return v->get<bool>();
    }
    float Seconds(const std::string& key, float fallback) {
        const JsonValue* v = Get(key, false);
        if (!v) return fallback;
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0.0)
            Fail(key, "a number of seconds of 0 or more is required");
        return v->get<float>();
    }
    // An absent key gives a default vector. In a two-number list z stays 0, so [5, 2] becomes (5,
    // 2, 0).
    Engine::Vector3 Vector(const std::string& key) {
        const JsonValue* v = Get(key, false);
        if (!v) return {};
        if (!v->is_array() || v->size() < 2 || v->size() > 3) Fail(key, "an [x, y] or [x, y, z] list is required");
        float xyz[3] = {0.0f, 0.0f, 0.0f};
        for (std::size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_number() || !std::isfinite((*v)[i].get<double>())) Fail(key, "numbers are required");
            xyz[i] = (*v)[i].get<float>();
        }
        return {xyz[0], xyz[1], xyz[2]};
    }
    const JsonValue& List(const std::string& key) {
        const JsonValue* v = Get(key, true);
        if (!v->is_array() || v->empty()) Fail(key, "a list of at least one entry is required");
        return *v;
    }
    // Call it last on each object: a key that is asked for only afterwards would be reported as
    // unknown.
    void Done() const {
        for (const auto& [key, value] : _object.items())
            if (!_read.count(key)) Fail(key, "is not a known setting here");
    }
    const std::string& Where() const { return _where; }

private:
    const JsonValue& _object;
    std::string _where;
    std::set<std::string> _read;
};

// Compares against TutorialTriggerName, so the accepted spellings live in one place. A new trigger
// must be added to this list as well, or files naming it are refused.
TutorialTrigger ReadTrigger(Keys& keys) {
    const std::string name = keys.Text("_tutorialTrigger");
    for (TutorialTrigger t : {TutorialTrigger::None, TutorialTrigger::StartChallenge})
        if (TutorialTriggerName(t) == name) return t;
    keys.Fail("_tutorialTrigger", "\"None\" or \"StartChallenge\" is required, not \"" + name + "\"");
}

std::shared_ptr<Steps::Step_Base_Tutorial> ReadStep(const JsonValue& value, const std::string& where) {
    Keys keys(value, where);
    // Read first, because the kind decides which other keys are asked for. A key of another kind
    // then fails in Done: "_offset" is an error on a Step_Wait_Seconds.
    const std::string kind = keys.Text("kind");
    std::shared_ptr<Steps::Step_Base_Tutorial> step;
    if (kind == "HandStep") {
        auto hand = std::make_shared<Steps::HandStep>();
        hand->_handPrefab = keys.Text("_handPrefab");
        hand->_objectToClickName = keys.Text("_objectToClickName");
        hand->_offset = keys.Vector("_offset");
        step = hand;
    } else if (kind == "Step_Slow_Fade_Screen_Tutorial") {
        auto fade = std::make_shared<Steps::Step_Slow_Fade_Screen_Tutorial>();
        fade->_viewModelPrefab = keys.Text("_viewModelPrefab");
        fade->_objectToClickName = keys.Text("_objectToClickName");
        // The fallback is the step's own initial value, so the default duration is kept in the
        // step class.
        fade->_fadeAnimationDuration = keys.Seconds("_fadeAnimationDuration", fade->_fadeAnimationDuration);
        fade->_enableCircle = keys.Flag("_enableCircle", false);
        step = fade;
    } else if (kind == "Step_Wait_Seconds") {
        auto wait = std::make_shared<Steps::Step_Wait_Seconds>();
        wait->_secondsToWait = keys.Seconds("_secondsToWait", 0.0f);
        step = wait;
    } else {
        keys.Fail("kind", "\"HandStep\", \"Step_Slow_Fade_Screen_Tutorial\" or \"Step_Wait_Seconds\" is required");
    }
    // Common to the three kinds. The step is set here, since an unknown kind has already thrown.
    step->_clearAfterComplete = keys.Flag("_clearAfterComplete", false);
    keys.Done();
    return step;
}

}  // namespace

Config_Tutorial Config_Tutorial::FromText(std::string_view text, const std::string& source) {
    const JsonValue root = Vorn::Configs::Asset_Files::ParseJson(text, source);
    Keys keys(root, source);
    Config_Tutorial config;
    config._tutorialTrigger = ReadTrigger(keys);
    int index = 0;
    for (const JsonValue& s : keys.List("_tutorialScenarios")) {
        // Scenarios are counted from 0 in errors, so the second one is reported as "scenario 1".
        Keys scenarioKeys(s, source + " scenario " + std::to_string(index++));
        auto scenario = std::make_shared<Scenario_Tutorial>();
        scenario->_name = scenarioKeys.Text("_name");
        scenario->_needBlockInput = scenarioKeys.Flag("_needBlockInput", false);
        // The step number is the count of steps stored so far, taken before the new one is added:
        // with two stored, the next is "step 2".
        for (const JsonValue& step : scenarioKeys.List("_tutorialSteps"))
            scenario->_tutorialSteps.push_back(
                ReadStep(step, scenarioKeys.Where() + " step " + std::to_string(scenario->_tutorialSteps.size())));
        scenarioKeys.Done();
        config._tutorialScenarios.push_back(std::move(scenario));
    }
    // Comes after both root keys have been read, so any other key at the top level fails the file.
    keys.Done();
    return config;
}

// Each config gets its own allocation, so raw pointers to it stay valid when the vector grows or
// is moved.
std::vector<std::unique_ptr<Config_Tutorial>> Config_Tutorial::LoadAll() {
    std::vector<std::unique_ptr<Config_Tutorial>> configs;
    for (const auto& file : Vorn::Configs::Asset_Files::List(Folder, ".json")) {
        // The path is rebuilt from Folder and the bare file name, so reading and error messages
        // use the same name.
        const std::string source = std::string(Folder) + "/" + file.filename().string();
        // The try sits inside the loop so that the next file is still read. Any standard exception
        // counts, and a failing file adds nothing, because push_back runs only after FromText has
        // returned.
        try {
            configs.push_back(
                std::make_unique<Config_Tutorial>(FromText(Vorn::Configs::Asset_Files::ReadText(source), source)));
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Config_Tutorial: ") + e.what() + "; this tutorial is left out");
        }
    }
    return configs;
}

}  // namespace Vorn::Tutorial::Configs
