/*
 * Builds arcade level records and converts them to and from their saved JSON form. The fields held
 * by the base class are written and read by hand, because they can only be set through the
 * constructor. The arcade fields go through one shared list that ToJson reads from and FromJson
 * writes into. Stage templates stay out of the JSON, so a restored record has none until they are
 * assigned.
 */
#include "Project/Scripts/Configs/Config_Arcade_Level.h"

#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Configs {

// The base class gets false for canRepeat, so no arcade level is repeatable. LevelStartsCount,
// LevelFinishCount, Progress, ProgressValue and Probability are not parameters and keep their zero
// defaults; progressStart is stored in ProgressStart but not copied into Progress.
Config_Arcade_Level::Config_Arcade_Level(
    std::string id, int index, bool saveProgress, int finishRepeatedStartsCount, int finishRepeatedFinishesCount,
    int unlockSessionsCount, int unlockLevelFinishesCount, float progressStart, float progressChangeStart,
    float progressChangeWin, float progressChangeLose, float progressMinimum, float progressMaximum,
    float progressCustom, int progressReverseRule, float progressValueMinimum, float progressValueMaximum,
    float progressValueCustom, int progressValueReverseRule, int probabilityMinimum, int probabilityMaximum,
    int probabilityCustom, int probabilityReverseRule, std::vector<float> probabilityCoefficient,
    std::optional<StageTemplates> stages, int stageCount, int stageMin, int stageMax)
    : Config_Level(std::move(id), std::move(stages), false, stageCount, stageMin, stageMax),
      Index(index),
      SaveProgress(saveProgress),
      FinishRepeatedStartsCount(finishRepeatedStartsCount),
      FinishRepeatedFinishesCount(finishRepeatedFinishesCount),
      UnlockSessionsCount(unlockSessionsCount),
      UnlockLevelFinishesCount(unlockLevelFinishesCount),
      ProgressStart(progressStart),
      ProgressChangeStart(progressChangeStart),
      ProgressChangeWin(progressChangeWin),
      ProgressChangeLose(progressChangeLose),
      ProgressMinimum(progressMinimum),
      ProgressMaximum(progressMaximum),
      ProgressCustom(progressCustom),
      ProgressReverseRule(progressReverseRule),
      ProgressValueMinimum(progressValueMinimum),
      ProgressValueMaximum(progressValueMaximum),
      ProgressValueCustom(progressValueCustom),
      ProgressValueReverseRule(progressValueReverseRule),
      ProbabilityMinimum(probabilityMinimum),
      ProbabilityMaximum(probabilityMaximum),
      ProbabilityCustom(probabilityCustom),
      ProbabilityReverseRule(probabilityReverseRule),
      ProbabilityCoefficient(std::move(probabilityCoefficient)) {}

namespace {

// One list of (key, member) pairs serves both directions, so the saved keys cannot drift apart.
template <class F>
void ForEachArcadeField(Config_Arcade_Level& r, F&& f) {
    // The members are bool, int, float and a float vector, so the callback must be generic. Each
    // string is the key in existing saves: after a rename the old value is no longer found and the
    // member keeps its default. A new saved member needs one line here and nothing in ToJson or
    // FromJson.
    f("Index", r.Index);
    f("SaveProgress", r.SaveProgress);
    f("LevelStartsCount", r.LevelStartsCount);
    f("LevelFinishCount", r.LevelFinishCount);
    f("FinishRepeatedStartsCount", r.FinishRepeatedStartsCount);
    f("FinishRepeatedFinishesCount", r.FinishRepeatedFinishesCount);
    f("UnlockSessionsCount", r.UnlockSessionsCount);
    f("UnlockLevelFinishesCount", r.UnlockLevelFinishesCount);
    f("Progress", r.Progress);
    f("ProgressStart", r.ProgressStart);
    f("ProgressChangeStart", r.ProgressChangeStart);
    f("ProgressChangeWin", r.ProgressChangeWin);
    f("ProgressChangeLose", r.ProgressChangeLose);
    f("ProgressMinimum", r.ProgressMinimum);
    f("ProgressMaximum", r.ProgressMaximum);
    f("ProgressCustom", r.ProgressCustom);
    f("ProgressReverseRule", r.ProgressReverseRule);
    f("ProgressValue", r.ProgressValue);
    f("ProgressValueMinimum", r.ProgressValueMinimum);
    f("ProgressValueMaximum", r.ProgressValueMaximum);
    f("ProgressValueCustom", r.ProgressValueCustom);
    f("ProgressValueReverseRule", r.ProgressValueReverseRule);
    f("Probability", r.Probability);
    f("ProbabilityMinimum", r.ProbabilityMinimum);
    f("ProbabilityMaximum", r.ProbabilityMaximum);
    f("ProbabilityCustom", r.ProbabilityCustom);
    f("ProbabilityReverseRule", r.ProbabilityReverseRule);
    f("ProbabilityCoefficient", r.ProbabilityCoefficient);
}

}  // namespace

Engine::JsonValue Config_Arcade_Level::ToJson() const {
    Engine::JsonValue out = Engine::JsonValue::object();
    out["Id"] = _id;
    out["CanRepeat"] = _canRepeat;
    out["StageCount"] = _stageCount;
    out["StageMin"] = _stageMin;
    out["StageMax"] = _stageMax;
    // The shared list takes a non-const record because FromJson writes through it. The cast is
    // acceptable here since this callback only reads the members.
    auto& self = const_cast<Config_Arcade_Level&>(*this);
    ForEachArcadeField(self, [&](const char* key, auto& member) { out[key] = Engine::Json::ToValue(member); });
    return out;
}

Config_Arcade_Level Config_Arcade_Level::FromJson(const Engine::JsonValue& value) {
    // An absent key or a value of another type gives an empty text instead of an exception.
    auto text = [&](const char* key) {
        return value.contains(key) && value[key].is_string() ? value[key].get<std::string>() : std::string();
    };
    // Reads through double, so a count saved as 5.0 still gives 5. An absent or non-numeric value
    // gives 0, which GetStageCount takes as "use the number of templates".
    auto integer = [&](const char* key) {
        // A saved number no int can hold reads as a missing one.
        return value.contains(key) && value[key].is_number()
                   ? Engine::Numbers::TryTruncate<int>(value[key].get<double>()).value_or(0)
                   : 0;
    };
    // Id and the stage numbers must be passed here because they can't be assigned afterwards. The
    // zeros are placeholders that the loop below overwrites for each key present. "CanRepeat" is
    // not read back, as the constructor fixes it to false.
    Config_Arcade_Level r(text("Id"), 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {},
                          std::nullopt, integer("StageCount"), integer("StageMin"), integer("StageMax"));
    // An absent key leaves the placeholder, so a save written before a field existed still loads,
    // with 0, false or an empty list for it.
    ForEachArcadeField(r, [&](const char* key, auto& member) {
        if (value.contains(key)) Engine::Json::FromValue(value[key], member);
    });
    return r;
}

}  // namespace Vorn::Configs
