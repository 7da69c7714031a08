/*
 * These tests check how plain structs are turned into JSON text and back. A struct lists its keys
 * in JsonFields, and the serializer walks that list to write, while reading looks up the listed
 * keys and fills an object that already holds its defaults. Reading problems throw JsonError, or
 * go to the onError callback if one is given, and the failing member then keeps its earlier value.
 * Broken text is reported with the path where parsing stopped.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace {

using Engine::Json;
using Engine::JsonError;
using Engine::JsonFormatting;
using Engine::JsonReadOptions;

enum class Coin { Gold = 0, Cover = 1, Charge = 2, Revive = 3 };
// A free function beside the enum, so that the serializer can find it from the argument's type.
// With it, map keys are written as names.
constexpr auto JsonEnumNames(Coin) {
    return std::array{std::pair{Coin::Gold, "Gold"}, std::pair{Coin::Cover, "Cover"}, std::pair{Coin::Charge, "Charge"},
                      std::pair{Coin::Revive, "Revive"}};
}
// It has no name list, so it is written as its number: Protector becomes 1.
enum class Kind { Balloon = 0, Protector = 1 };

struct Geo {
    std::optional<std::string> Country;
    std::optional<std::string> City;
    // Pairs each key with a member. The order of this tuple is the order of the keys in the
    // output.
    static constexpr auto JsonFields() {
        return std::tuple{Engine::JsonKey("country", &Geo::Country), Engine::JsonKey("city", &Geo::City)};
    }
};

// Starts with values unlike the plain zero or empty ones, so a test can tell a default that was
// kept from a member that was cleared.
struct Record {
    std::string UserId = "fresh";
    int AmountSession = 1;
    float Ratio = 0.1f;
    bool IsItemGuide = true;
    Kind ItemsType = Kind::Protector;
    std::vector<int> Milestones{2, 4};
    std::map<Coin, int> Currencies{{Coin::Cover, 3}};
    std::map<std::string, int> PerSkin;
    Geo Location;
    std::optional<std::string> Advertising;
    // A computed value with no member behind it: 1 session gives 10.
    int Count() const { return AmountSession * 10; }

    static constexpr auto JsonFields() {
        // JsonOutput entries are written but not read, since there is nothing to store them in.
        // The other entries work both ways.
        return std::tuple{Engine::JsonKey("user_id", &Record::UserId),
                          Engine::JsonKey("amount_session", &Record::AmountSession),
                          Engine::JsonKey("Ratio", &Record::Ratio),
                          Engine::JsonKey("ItemGuide", &Record::IsItemGuide),
                          Engine::JsonKey("ItemsType", &Record::ItemsType),
                          Engine::JsonKey("Milestones", &Record::Milestones),
                          Engine::JsonKey("CurrencyDictionary", &Record::Currencies),
                          Engine::JsonKey("ItemsForReward", &Record::PerSkin),
                          Engine::JsonKey("geo", &Record::Location),
                          Engine::JsonKey("advertising_id", &Record::Advertising),
                          Engine::JsonOutput<Record>("LevelCount", &Record::Count)};
    }
};

struct Row {
    std::string Id;
    std::string Repeated;
    static constexpr auto JsonFields() {
        // A missing Id leaves the default, while a missing Repeated is an error.
        return std::tuple{Engine::JsonKey("Id", &Row::Id), Engine::JsonRequiredKey("Repeated", &Row::Repeated)};
    }
};

TEST(Json, WritesRenamedKeysInFieldOrderWithEnumNamesAsMapKeys) {
    Record r;
    // Gold is added after the default Cover but is written before it, because the map is ordered
    // by the enum's values, 0 before 1.
    r.Currencies[Coin::Gold] = 50;
    r.PerSkin["skin_2"] = 1;
    // The float 0.1f must come out as 0.1, not with the digits it gains as a double. Empty
    // optionals are written as null instead of being left out.
    EXPECT_EQ(Json::Serialize(r),
              R"({"user_id":"fresh","amount_session":1,"Ratio":0.1,"ItemGuide":true,"ItemsType":1,)"
              R"("Milestones":[2,4],"CurrencyDictionary":{"Gold":50,"Cover":3},"ItemsForReward":{"skin_2":1},)"
              R"("geo":{"country":null,"city":null},"advertising_id":null,"LevelCount":10})");
}

TEST(Json, IndentedOutputUsesTwoSpaces) {
    Geo g;
    g.Country = "DE";
    EXPECT_EQ(Json::Serialize(g, JsonFormatting::Indented), "{\n  \"country\": \"DE\",\n  \"city\": null\n}");
}

TEST(Json, RoundTripKeepsEveryField) {
    // The values set here differ from the defaults, so a member that is not read back shows up.
    // Currencies also drops the default Cover entry, which would return if reading merged into the
    // map.
    Record r;
    r.UserId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    r.AmountSession = 7;
    r.Ratio = 2.5f;
    r.IsItemGuide = false;
    r.ItemsType = Kind::Balloon;
    r.Milestones = {10, 12, 14};
    r.Currencies = {{Coin::Gold, 9}, {Coin::Revive, 1}};
    r.PerSkin = {{"a", 2}};
    r.Location.City = "Köln";
    r.Advertising = "00000000-0000-0000-0000-000000000000";

    auto back = Json::Deserialize<Record>(Json::Serialize(r, JsonFormatting::Indented));
    EXPECT_EQ(back.UserId, r.UserId);
    EXPECT_EQ(back.AmountSession, 7);
    EXPECT_FLOAT_EQ(back.Ratio, 2.5f);
    EXPECT_FALSE(back.IsItemGuide);
    EXPECT_EQ(back.ItemsType, Kind::Balloon);
    EXPECT_EQ(back.Milestones, r.Milestones);
    EXPECT_EQ(back.Currencies, r.Currencies);
    EXPECT_EQ(back.PerSkin, r.PerSkin);
    EXPECT_EQ(back.Location.City, "Köln");
    // Country was left empty, written as null, and must be read back as empty instead of as an
    // empty text.
    EXPECT_FALSE(back.Location.Country.has_value());
    EXPECT_EQ(back.Advertising, r.Advertising);
}

TEST(Json, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // LevelCount is known only for output and "surprise" not at all. Both are skipped, whatever
    // their value's shape.
    auto r = Json::Deserialize<Record>(R"({"amount_session":4,"LevelCount":999,"surprise":{"x":[1,2]}})");
    EXPECT_EQ(r.AmountSession, 4);
    EXPECT_EQ(r.UserId, "fresh");
    EXPECT_TRUE(r.IsItemGuide);
    EXPECT_EQ(r.Milestones, (std::vector<int>{2, 4}));
    EXPECT_EQ(r.Currencies, (std::map<Coin, int>{{Coin::Cover, 3}}));
}

TEST(Json, MapKeysAcceptNamesAndNumbers) {
    // "Charge" is found by name and "3" as the number of Revive. The default Cover entry is gone,
    // since a map in the text replaces the old one.
    auto r = Json::Deserialize<Record>(R"({"CurrencyDictionary":{"Charge":2,"3":5}})");
    EXPECT_EQ(r.Currencies, (std::map<Coin, int>{{Coin::Charge, 2}, {Coin::Revive, 5}}));
}

TEST(Json, NullsClearOptionalsOrAreIgnoredOnRequest) {
    const char* text = R"({"advertising_id":null,"user_id":null})";
    Record base;
    base.Advertising = "set";

    Record ignoring = base;
    // With nulls ignored, both keys behave as if they were absent, so the optional keeps "set".
    Json::Populate(text, ignoring, JsonReadOptions{.isNullIgnored = true});
    EXPECT_EQ(ignoring.Advertising, "set");
    EXPECT_EQ(ignoring.UserId, "fresh");

    Record strict = base;
    std::vector<std::string> errors;
    // Otherwise a null empties the optional, but a plain string has no empty state for it: that
    // key is reported and its text stays.
    Json::Populate(text, strict, JsonReadOptions{.onError = [&](const std::string& m) { errors.push_back(m); }});
    EXPECT_FALSE(strict.Advertising.has_value());
    ASSERT_EQ(errors.size(), 1u);  // null into a plain text is an error
    EXPECT_NE(errors[0].find("user_id"), std::string::npos);
    EXPECT_EQ(strict.UserId, "fresh");
}

TEST(Json, RequiredKeyMissingThrowsNamingIt) {
    try {
        Json::Deserialize<Row>(R"({"Id":"L1"})");
        FAIL() << "expected JsonError";
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("Repeated"), std::string::npos);
    }
    EXPECT_EQ(Json::Deserialize<Row>(R"({"Id":"L1","Repeated":"YES"})").Repeated, "YES");
}

TEST(Json, ErrorsThrowOrAreReportedPerMember) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // 3.5 is refused because it is not whole. 99999999999 is beyond a 32-bit int, and
    // 9223372036854775808.0 is 2^63, one more than a signed 64-bit integer holds, so the range
    // must be checked before any conversion. 1e400 does not even fit a double. Paths name list
    // items from zero, as in Milestones[1].
    const Case cases[] = {
        {R"({"amount_session":"many"})", "amount_session"},
        {R"({"amount_session":3.5})", "amount_session"},
        {R"({"Milestones":[1,"x"]})", "Milestones[1]"},
        {R"({"geo":{"city":5}})", "geo.city"},
        {R"({"amount_session":99999999999})", "out of range"},
        {"{not json", "parse"},
        // numbers JSON can write but no double holds, or no int: the engine's error, not the library's
        {R"({"amount_session":1e400})", "1e400' at 'amount_session'"},
        {R"({"amount_session":9223372036854775808.0})", "out of range"},
        {R"({"amount_session":-1.9e76})", "out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each text is read twice: without a callback it must throw, with one it must return and
        // report exactly one error.
        EXPECT_THROW(Json::Deserialize<Record>(c.text), JsonError);
        std::vector<std::string> errors;
        auto r = Json::Deserialize<Record>(c.text, {.onError = [&](const std::string& m) { errors.push_back(m); }});
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
        EXPECT_EQ(r.AmountSession, 1);
        // The list with a bad second item keeps its whole default and is not left as just [1].
        EXPECT_EQ(r.Milestones, (std::vector<int>{2, 4}));
    }
}

TEST(Json, OtherMembersAreStillReadAfterAFailingOne) {
    std::vector<std::string> errors;
    // A number where a text belongs costs user_id alone, and the key after it is still applied.
    auto r = Json::Deserialize<Record>(R"({"user_id":7,"amount_session":5})",
                                       {.onError = [&](const std::string& m) { errors.push_back(m); }});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(r.UserId, "fresh");
    EXPECT_EQ(r.AmountSession, 5);
}

TEST(Json, ParseErrorsNameThePathTheyStoppedAt) {
    struct Case {
        std::string text;
        std::string path;
        const char* says;
    };
    // The path names the value being read, with list items counted from zero. The 600 nested lists
    // are stopped by the depth limit and give no path. In the last case the first two quotes form
    // item 0, and the next quote stands where a comma should be, which is reported as item 1.
    const Case cases[] = {
        {R"({"data":[{"a":1},{"Id":"x","StageCount":1e400}]})", "data[1].StageCount", "number overflow"},
        {R"({"data":[1,2,-1e999]})", "data[2]", "number overflow"},
        {R"({"a":{"b":[true, nul]}})", "a.b[1]", "parse error"},
        {std::string(600, '[') + std::string(600, ']'), "", "deeper than 512 levels"},
        {"[" + std::string(100, '"') + "]", "[1]", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        try {
            Json::Parse(c.text);
            // Notes the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(Json::Parse(std::string(500, '[') + std::string(500, ']'))) << "deep, but not too deep";
    // The second string also starts with an escaped quote, which must not end it early and expose
    // the braces to the depth count.
    EXPECT_NO_THROW(Json::Parse(R"(["[[[[", "\"{{{"])")) << "brackets in strings do not count";
}

TEST(Json, RawValuesPassThroughAndWholeFloatsReadAsIntegers) {
    Engine::JsonValue map = Engine::JsonValue::object();
    map["level"] = 3;
    map["name"] = "第一关";
    EXPECT_EQ(Json::Dump(map), R"({"level":3,"name":"第一关"})");
    // 3.0 has no fraction and is accepted for an int, unlike the 3.5 among the error cases.
    EXPECT_EQ(Json::Deserialize<Record>(R"({"amount_session":3.0})").AmountSession, 3);
}

}  // namespace
