/*
 * Turns the leagues' JSON text into shared league objects, in file order, and stops with a
 * Config_Error at the first entry that breaks a rule. Load reads the asset's text and passes it to
 * FromText, which makes one LeagueReader for each row. The reader fetches a field by key, checks
 * its type, converts it and remembers the key. After the last field, the remembered keys are
 * compared with the row, so a misspelt or extra setting is refused as well.
 */
#include "Project/Scripts/Leaderboards/Provider_Leaderboard_League_Configs.h"

#include <set>

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/Configs/Asset_Files.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Items/IProvider_Items.h"
#include "engine/json/Json.h"

namespace Vorn::Leaderboards {

namespace {

using Configs::Config_Error;

/// Reads one league's fields and names the league and the field in every error.
class LeagueReader {
public:
    // Only a reference to the row is kept, so the parsed root must outlive the reader. The object
    // check comes first because the later lookups by key need an object.
    LeagueReader(const Engine::JsonValue& row, std::string where) : _row(row), _where(std::move(where)) {
        if (!row.is_object()) Fail("", "a league must be an object");
    }
    // An empty key leaves the field part out. For source "a.json", league 2 and key "_cup" the
    // message begins: a.json league 2 field "_cup":
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw Config_Error(_where + (key.empty() ? "" : " field \"" + key + "\"") + ": " + what);
    }
    const Engine::JsonValue& Get(const std::string& key) {
        // Marks the key as known. A field read from the row without going through Get would be
        // refused by Done.
        _used.insert(key);
        if (!_row.contains(key)) Fail(key, "is required");
        return _row[key];
    }
    std::string Text(const std::string& key) {
        const auto& v = Get(key);
        if (!v.is_string()) Fail(key, "a text is required");
        return v.get<std::string>();
    }
    Engine::SpritePtr Sprite(const std::string& key) { return Engine::Sprite::Named(Text(key)); }
    Engine::Color Color(const std::string& key) {
        const auto& v = Get(key);
        if (!v.is_string()) Fail(key, "a colour text such as \"#c98a4b\" is required");
        // Only the JSON type is checked here; which texts count as a colour is up to HexToColor.
        return KQ::Expansion::HexToColor(v.get<std::string>());
    }
    float Number(const Engine::JsonValue& v, const std::string& key) const {
        if (!v.is_number()) Fail(key, "numbers are required");
        return v.get<float>();
    }
    std::int32_t Count(const std::string& key) {
        const auto& v = Get(key);
        // The type test comes first, so 2.5 or "3" fails before a number is taken. The range is
        // tested in long long, so 5000000000 is refused instead of being narrowed, and what passes
        // fits an int32.
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 10000)
            Fail(key, "a whole number from 0 to 10000 is required");
        return v.get<std::int32_t>();
    }
    /// [[time, value, inTangent, outTangent], ...]
    Engine::AnimationCurve Curve(const std::string& key) {
        const auto& v = Get(key);
        if (!v.is_array() || v.empty()) Fail(key, "a list of keys [time, value, in tangent, out tangent] is required");
        std::vector<Engine::Keyframe> keys;
        for (const auto& k : v) {
            // Exactly four numbers: [0, 0, 1, 1] is a key at time 0 with value 0 and both tangents
            // 1.
            if (!k.is_array() || k.size() != 4) Fail(key, "each key is [time, value, in tangent, out tangent]");
            keys.push_back({Number(k[0], key), Number(k[1], key), Number(k[2], key), Number(k[3], key)});
        }
        return Engine::AnimationCurve(std::move(keys));
    }
    /// {"colorKeys": [["#rrggbb", time], ...], "alphaKeys": [[alpha, time], ...]}
    Engine::Gradient Gradient(const std::string& key) {
        const auto& v = Get(key);
        const char* shape = "{\"colorKeys\": [[colour, time], ...], \"alphaKeys\": [[alpha, time], ...]} is required";
        // The tests run from the outside in, each making the next one valid: the object, then the
        // key, then the list, then its length.
        if (!v.is_object() || !v.contains("colorKeys") || !v["colorKeys"].is_array() || v["colorKeys"].size() < 2)
            Fail(key, std::string("at least two colour keys in ") + shape);
        std::vector<Engine::GradientColorKey> colors;
        for (const auto& k : v["colorKeys"]) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_string()) Fail(key, shape);
            colors.push_back({KQ::Expansion::HexToColor(k[0].get<std::string>()), Number(k[1], key)});
        }
        std::vector<Engine::GradientAlphaKey> alphas;
        // The alpha keys may be left out or be an empty list; the gradient then gets no alpha
        // keys.
        if (v.contains("alphaKeys")) {
            if (!v["alphaKeys"].is_array()) Fail(key, shape);
            for (const auto& k : v["alphaKeys"]) {
                if (!k.is_array() || k.size() != 2) Fail(key, shape);
                // The value stands before the time, the reverse of a curve key: [0.5, 1] is alpha
                // 0.5 at time 1.
                alphas.push_back({Number(k[0], key), Number(k[1], key)});
            }
        }
        return Engine::Gradient(std::move(colors), std::move(alphas));
    }
    // Walks the row's own keys and fails at the first one that Get has not recorded.
    void Done() const {
        for (const auto& [key, value] : _row.items())
            if (!_used.count(key)) Fail(key, "is not a setting of a league");
    }

private:
    const Engine::JsonValue& _row;
    std::string _where;
    std::set<std::string> _used;
};

// Entry i names the field that fills _cloudColors[i], so the order matters, and each spelling must
// match the JSON. With fewer names than CloudLayers the rest would be null, and no key text could
// be built from them.
const char* const kCloudKeys[Config_Leaderboard_League::CloudLayers] = {
    "_firstCloudColor", "_secondCloudColor", "_thirdCloudColor",  "_fourthCloudColor",
    "_fifthCloudColor", "_sixCloudColor",    "_seventhCloudColor"};

}  // namespace

Provider_Leaderboard_League_Configs Provider_Leaderboard_League_Configs::FromText(std::string_view text,
                                                                                  const std::string& source,
                                                                                  const Items::IProvider_Items& items) {
    const Engine::JsonValue root = Configs::Asset_Files::ParseJson(text, source);
    // An empty list is refused, so a provider returned from here holds at least one league.
    if (!root.is_object() || !root.contains("_leagues") || !root["_leagues"].is_array() || root["_leagues"].empty())
        throw Config_Error(source + " field \"_leagues\": a non-empty list of leagues is required");
    Provider_Leaderboard_League_Configs provider;
    for (const auto& row : root["_leagues"]) {
        // Each earlier row was either stored or ended the load, so the number stored is this row's
        // index: the third row is reported as league 2.
        LeagueReader r(row, source + " league " + std::to_string(provider._leagues.size()));
        auto league = std::make_shared<Config_Leaderboard_League>();
        league->_leagueNameLocalizationKey = r.Text("_leagueNameLocalizationKey");
        league->_percentLocalizationKey = r.Text("_percentLocalizationKey");
        league->_newLeagueLabelLocalizationKey = r.Text("_newLeagueLabelLocalizationKey");
        league->_botsCountInLeague = r.Count("_botsCountInLeague");
        league->_botsScoreCurve = r.Curve("_botsScoreCurve");
        const std::string giftId = r.Text("_giftToComplete");
        // The cast gives null for an item of another kind as well as for a null item, so one check
        // covers both.
        league->_giftToComplete = std::dynamic_pointer_cast<Items::Skins::SkinItem>(items.GetItem(giftId));
        if (!league->_giftToComplete) r.Fail("_giftToComplete", "\"" + giftId + "\" is no skin of the item catalogue");
        league->_giftEntire = r.Sprite("_giftEntire");
        league->_giftBox = r.Sprite("_giftBox");
        league->_giftCap = r.Sprite("_giftCap");
        league->_cup = r.Sprite("_cup");
        league->_bottomLeftDecoration = r.Sprite("_bottomLeftDecoration");
        league->_bottomRightDecoration = r.Sprite("_bottomRightDecoration");
        league->_backgroundColor = r.Color("_backgroundColor");
        league->_backgroundGradient = r.Gradient("_backgroundGradient");
        league->_leagueRankBackgroundColor = r.Color("_leagueRankBackgroundColor");
        league->_leagueRankDecorationColor = r.Color("_leagueRankDecorationColor");
        league->_backgroundLightColor = r.Color("_backgroundLightColor");
        for (int i = 0; i < Config_Leaderboard_League::CloudLayers; ++i)
            league->_cloudColors[i] = r.Color(kCloudKeys[i]);
        // Must stay after the last read: a new field has to be read above this line, or files that
        // contain it are refused.
        r.Done();
        provider._leagues.push_back(std::move(league));
    }
    return provider;
}

Provider_Leaderboard_League_Configs Provider_Leaderboard_League_Configs::Load(const Items::IProvider_Items& items) {
    return FromText(Configs::Asset_Files::ReadText(AssetPath), AssetPath, items);
}

}  // namespace Vorn::Leaderboards
