/*
 * Turns the text of the game settings into typed records and stops at the first fault with a
 * Config_Error saying where it lies. The level tables share one path: ReadRows checks the outer
 * shape, a Row reads each field with its type and range checks, and SplitIds with GetStagesFromIds
 * turns id texts into stage templates. The league settings are read as one object instead of a
 * list. Records are returned once the whole text has passed, so a caller never receives part of a
 * table.
 */
#include "Project/Scripts/Configs/Parser_Configs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "Project/Scripts/Configs/Config_Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

namespace Vorn::Configs {

namespace {

/// Reads the fields of one row and names the table, the row and the field in every error.
class Row {
public:
    // Keeps a reference to the value, so the vector of rows must outlive the Row. The place text
    // is built before the object check so that this error can name the row too; rows count from 0.
    Row(const Engine::JsonValue& value, const std::string& table, size_t index) : _value(value) {
        _where = table + " row " + std::to_string(index);
        if (value.is_object() && value.contains("Id") && value["Id"].is_string())
            _where += " (Id \"" + value["Id"].get<std::string>() + "\")";
        if (!value.is_object()) throw Config_Error(_where + ": a row must be an object");
    }
    // Being noreturn, it lets the readers below call it in a branch without returning a value
    // there.
    [[noreturn]] void Fail(const char* key, const std::string& what) const {
        throw Config_Error(_where + " field \"" + key + "\": " + what);
    }
    // A field set to JSON null counts as missing, so it takes the default or fails as required.
    bool Has(const char* key) const { return _value.contains(key) && !_value[key].is_null(); }
    std::string Text(const char* key, bool required) const {
        if (!Has(key)) {
            if (required) Fail(key, "is required");
            return "";
        }
        if (!_value[key].is_string()) Fail(key, "a text is required");
        return _value[key].get<std::string>();
    }
    // Accepts 3 and also 3.0, while 3.5 or "3" fails as not whole. A missing field gives 0, which
    // callers cannot tell from a written 0.
    int Int(const char* key) const {
        if (!Has(key)) return 0;
        const auto& v = _value[key];
        // Stays empty when the number is whole but does not fit an int, which leads to the range
        // error below instead of a wrapped value.
        std::optional<int> whole;
        if (v.is_number_unsigned()) {
            // Compared as 64-bit unsigned before narrowing: 2147483647 passes, 2147483648 leaves
            // the result empty.
            if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                whole = static_cast<int>(v.get<std::uint64_t>());
        } else if (v.is_number_integer()) {
            if (std::in_range<int>(v.get<std::int64_t>())) whole = static_cast<int>(v.get<std::int64_t>());
        } else if (v.is_number_float() && std::trunc(v.get<double>()) == v.get<double>()) {
            whole = Engine::Numbers::TryTruncate<int>(v.get<double>());
        } else {
            Fail(key, "a whole number is required");
        }
        if (!whole) Fail(key, Engine::Json::Dump(v) + " is out of range for a whole number");
        return *whole;
    }
    float Float(const char* key) const {
        if (!Has(key)) return 0.0f;
        if (!_value[key].is_number()) Fail(key, "a number is required");
        const double d = _value[key].get<double>();
        // Written as a negated comparison so that NaN, for which every comparison is false, fails
        // as well. A double such as 1e39 is refused here because converting it to float would be
        // out of range.
        if (!(std::abs(d) <= std::numeric_limits<float>::max()))
            Fail(key, Engine::Json::Dump(_value[key]) + " is out of range for a number");
        return static_cast<float>(d);
    }
    bool Bool(const char* key) const {
        if (!Has(key)) return false;
        if (!_value[key].is_boolean()) Fail(key, "true or false is required");
        return _value[key].get<bool>();
    }

private:
    const Engine::JsonValue& _value;
    std::string _where;
};

// The row and field of a parse error's path ("data[3].StageCount"), as the row reader names them.
std::string PlaceOf(const std::string& path) {
    // For "data[3].StageCount" the bracket closes at position 6, giving " row 3", and the text
    // after the dot gives " field \"StageCount\"". A path outside the rows gives an empty place,
    // so the message names the table alone.
    const std::string rows = "data[";
    const std::size_t close = path.find(']');
    if (path.rfind(rows, 0) != 0 || close == std::string::npos) return "";
    std::string place = " row " + path.substr(rows.size(), close - rows.size());
    if (close + 1 < path.size() && path[close + 1] == '.') place += " field \"" + path.substr(close + 2) + "\"";
    return place;
}

// Case is ignored but spaces are not: "YES" counts, " yes" does not. The unsigned char parameter
// matters because tolower is undefined for negative char values.
bool IsYes(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "yes";
}

}  // namespace

// Both catalogues are held by reference and must outlive the parser.
Parser_Configs::Parser_Configs(IProvider_Stages& stages, IProvider_Npc& npcs) : _stages(stages), _npcs(npcs) {}

std::vector<std::string> Parser_Configs::SplitIds(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (c != ' ') compact += c;
    std::vector<std::string> out;
    size_t start = 0;
    // Runs once more after the last comma, so "7," gives {"7", ""} and an empty text gives one
    // empty piece, never an empty list.
    while (true) {
        const size_t comma = compact.find(',', start);
        out.push_back(compact.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::vector<Engine::JsonValue> Parser_Configs::ReadRows(std::string_view json, const std::string& table) {
    Engine::JsonValue root;
    try {
        root = Engine::Json::Parse(json);
    } catch (const Engine::JsonError& e) {
        // Joins the table name, the row and field where the path tells them, and the parser's own
        // message.
        throw Config_Error(table + PlaceOf(e.Path()) + ": the table is not JSON" +
                           (json.empty() ? " (the setting is empty or missing)" : "") + ": " + e.what());
    }
    if (!root.is_object() || !root.contains("data") || !root["data"].is_array())
        throw Config_Error(table + " field \"data\": a list of rows is required");
    // Copies the rows out, because root and everything in it ends with this call.
    return std::vector<Engine::JsonValue>(root["data"].begin(), root["data"].end());
}

// Looks the ids up in order and keeps duplicates, so slot i of the result belongs to ids[i].
StageTemplates Parser_Configs::GetStagesFromIds(const std::vector<std::string>& ids) const {
    StageTemplates out;
    for (const auto& id : ids) out.push_back(_stages.GetStageObject(id));
    return out;
}

std::vector<std::shared_ptr<Config_Level>> Parser_Configs::ParseLevelsConfig(std::string_view json,
                                                                             const std::string& table) {
    std::vector<std::shared_ptr<Config_Level>> levels;
    const auto rows = ReadRows(json, table);
    for (size_t i = 0; i < rows.size(); ++i) {
        Row row(rows[i], table, i);
        const std::string id = row.Text("Id", false);
        const bool canRepeat = IsYes(row.Text("Repeated", true));
        const std::string stagesText = row.Text("Stages", false);
        std::optional<StageTemplates> stages;
        // An empty text leaves the optional unset, meaning the row names no stages. Splitting it
        // would instead give one empty id and a list with one unresolved slot.
        if (!stagesText.empty()) stages = GetStagesFromIds(SplitIds(stagesText));
        levels.push_back(std::make_shared<Config_Level>(id, std::move(stages), canRepeat, row.Int("StageCount"),
                                                        row.Int("StageMin"), row.Int("StageMax")));
    }
    return levels;
}

std::vector<std::shared_ptr<Config_Arcade_Level>> Parser_Configs::ParseArcadeLevelsConfig(std::string_view json,
                                                                                          const std::string& table) {
    std::vector<std::shared_ptr<Config_Arcade_Level>> levels;
    const auto rows = ReadRows(json, table);
    for (size_t i = 0; i < rows.size(); ++i) {
        Row row(rows[i], table, i);
        std::vector<float> coefficients;
        // An empty piece is an error here, so a trailing comma in the coefficient list rejects the
        // row.
        for (const std::string& piece : SplitIds(row.Text("ProbabilityCoefficient", true))) {
            // from_chars reads the point as decimal separator whatever the device's language.
            float value = 0.0f;
            // The end pointer shows how much was read: "0.5x" stops at the x and is refused,
            // although 0.5 itself was read.
            auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // from_chars also reads "nan" and "inf", which no curve can use.
            if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || !std::isfinite(value))
                row.Fail("ProbabilityCoefficient", "\"" + piece + "\" is not a number");
            coefficients.push_back(value);
        }
        // Only too few numbers are refused: 33 fail, 34 pass, and any beyond that are kept in the
        // record.
        if (coefficients.size() < kCoefficientCount)
            row.Fail("ProbabilityCoefficient", "holds " + std::to_string(coefficients.size()) +
                                                   " numbers; the curve needs " + std::to_string(kCoefficientCount));
        // The ids are kept in their own variable because their count is passed along next to the
        // moved stages. It includes ids the catalogue did not find.
        const auto ids = SplitIds(row.Text("Stages", true));
        auto stages = GetStagesFromIds(ids);
        levels.push_back(std::make_shared<Config_Arcade_Level>(
            row.Text("Id", false), row.Int("Index"), row.Bool("SaveProgress"), row.Int("FinishRepeatedStartsCount"),
            row.Int("FinishRepeatedFinishesCount"), row.Int("UnlockSessionsCount"), row.Int("UnlockLevelFinishesCount"),
            row.Float("ProgressStart"), row.Float("ProgressChangeStart"), row.Float("ProgressChangeWin"),
            row.Float("ProgressChangeLose"), row.Float("ProgressMinimum"), row.Float("ProgressMaximum"),
            row.Float("ProgressCustom"), row.Int("ProgressReverseRule"), row.Float("ProgressValueMinimum"),
            row.Float("ProgressValueMaximum"), row.Float("ProgressValueCustom"), row.Int("ProgressValueReverseRule"),
            row.Int("ProbabilityMinimum"), row.Int("ProbabilityMaximum"), row.Int("ProbabilityCustom"),
            row.Int("ProbabilityReverseRule"), std::move(coefficients), std::move(stages), static_cast<int>(ids.size()),
            0, 0));
    }
    return levels;
}

Leaderboards::Config_Leaderboard Parser_Configs::ParseConfig_Leaderboard(std::string_view json) {
    const std::string setting = "ranking_leaderboard";
    // Text of nothing but whitespace gets the message about a missing setting instead of a JSON
    // syntax error.
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw Config_Error(setting + ": the setting is empty or missing; the league needs its settings");
    Leaderboards::Config_Leaderboard config;
    try {
        const Engine::JsonValue root = Engine::Json::Parse(json);
        // Thrown inside the try on purpose: the handler below adds the setting name, as it does
        // for errors from Parse and FromValue.
        if (!root.is_object()) throw Engine::JsonError("an object of league settings is required");
        Engine::Json::FromValue(root, config);
    } catch (const Engine::JsonError& e) {
        throw Config_Error(setting + ": " + e.what());
    }
    // Checked after the conversion, since a well-formed object can still carry an empty list.
    if (config.LeagueMultipliers.empty())
        throw Config_Error(setting + " field \"league_multipliers\": at least one multiplier is required");
    return config;
}

// Forwards to the catalogue, like the two lookups below, so a holder of the parser needs no
// catalogue of its own.
StageTemplates Parser_Configs::GetRandomStageObject(int count) const { return _stages.GetRandomStageObject(count); }

const ChallengeBgGradient* Parser_Configs::GetChallengeBgGradient(const std::string& id) const {
    return _stages.GetChallengeBgGradient(id);
}

const Npc* Parser_Configs::GetNpcObject(int id) const { return _npcs.GetNpcObject(id); }

}  // namespace Vorn::Configs
