/*
 * Checks how the remote configuration store reads its text form and answers typed reads. Text is
 * split into entries and stored as a table of defaults; each read then prefers the backend's value
 * for the key, falls back to that table and at last to the default the caller passes. The store is
 * static, so every test here starts from a reset. The last test loads the real resource inside a
 * running runtime and compares its keys with a fixed list.
 */
#include "settings/RemoteConfigManager.h"

#include "engine/core/Runtime.h"
#include "engine/json/Json.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// "ƒ" separates entries, "∫" key from value.
constexpr const char* F = "\xC6\x92";
// Both separators are spelled as UTF-8 bytes, two for the first and three for this one. A hex
// escape takes in every hex digit that follows, so "\x92b" would swallow the b; joining separate
// pieces with Text avoids that.
constexpr const char* I = "\xE2\x88\xAB";

std::string Text(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts) out += p;
    return out;
}

class RemoteConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override { PKWRemoteConfigManager::Reset(); }
    // Resets afterwards too, so values filled in here do not reach other tests in the same
    // program.
    void TearDown() override { PKWRemoteConfigManager::Reset(); }

    // Fills the store and reports whether the completion ran.
    static bool Fill(const std::string& text) {
        // The flag is read right after the call, so this reports true only if the completion runs
        // before InitFromText returns. A parse error passes through to the caller as an exception.
        bool completed = false;
        PKWRemoteConfigManager::InitFromText(text, [&] { completed = true; });
        return completed;
    }
};

TEST_F(RemoteConfigManagerTest, ParsesEntriesAsWritten) {
    struct Case {
        std::string name;
        std::string text;
        std::map<std::string, std::string> stored;
    };
    // Trimming applies to the ends of the whole text, not to each entry: in the third case the
    // blank before "a" and the blank and line break after "2" go, but "1 " and " b" keep theirs
    // because they touch a separator. An empty entry is skipped, while an entry with a separator
    // and nothing after it is stored with an empty value.
    const Case cases[] = {
        {"empty entry skipped", Text({"a", I, "1", F, F, "b", I, "2"}), {{"a", "1"}, {"b", "2"}}},
        {"pieces after the value ignored", Text({"k", I, "v", I, "w"}), {{"k", "v"}}},
        {"outer blanks trimmed, inner kept", Text({"  a", I, "1 ", F, " b", I, "2 \n"}), {{"a", "1 "}, {" b", "2"}}},
        {"blank before the separator is part of the key", Text({"k ", I, " 5"}), {{"k ", " 5"}}},
        {"empty value", Text({"k", I}), {{"k", ""}}},
    };
    for (const auto& c : cases) {
        PKWRemoteConfigManager::Reset();
        EXPECT_TRUE(Fill(c.text)) << c.name;
        // Compares the whole table, so a surplus key fails as well as a missing one.
        EXPECT_EQ(PKWRemoteConfigManager::Defaults(), c.stored) << c.name;
    }
}

TEST_F(RemoteConfigManagerTest, MalformedEntryStopsBeforeCompletionAndNamesTheEntry) {
    struct Case {
        std::string name;
        std::string text;
        std::string messagePart;
    };
    // Entries are counted from 1, so the "b" after the first separator is entry 2. For a repeated
    // key the first value wins: "a" stays "1" and the "2" is never stored.
    const Case cases[] = {
        {"no value separator", Text({"a", I, "1", F, "b"}), "entry 2 \"b\" has no value separator"},
        {"repeated key", Text({"a", I, "1", F, "a", I, "2"}), "repeats the key \"a\""},
    };
    for (const auto& c : cases) {
        PKWRemoteConfigManager::Reset();
        bool completed = false;
        try {
            PKWRemoteConfigManager::InitFromText(c.text, [&] { completed = true; });
            // Reached only when the text was accepted, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RemoteDefaults_Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_FALSE(completed) << c.name;
        // What came before the bad entry stays.
        EXPECT_EQ(PKWRemoteConfigManager::GetValue("a", "none"), "1") << c.name;
    }
}

TEST_F(RemoteConfigManagerTest, TypedReadsFollowTheirRules) {
    Fill(Text({"text",       I, " keep me ", F, "k ",      I, " 5",    F, "on",   I, " ON ",  F, "one", I,
               "1",          F, "yes",       I, "yes",     F, "two",   I, "2",    F, "comma", I, "1,5", F,
               "point",      I, "1.5",       F, "letters", I, "abc",   F, "neg",  I, "-7",    F, "big", I,
               "2147483648", F, "exp",       I, "1e3",     F, "paren", I, "(2.5)"}));

    // Integers: surrounding white space and a sign are allowed; anything else gives the default.
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("k ", 0), 5);
    // Keys match exactly: the stored key is "k " with its blank, so "k" counts as absent.
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("k", 42), 42);
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("neg", 0), -7);
    // 2147483648 is one more than a 32-bit int can hold; it gives the default and is neither
    // wrapped nor clamped.
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("big", 3), 3);
    // A fraction is refused, not cut down to 1.
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("point", 9), 9);

    // Flags: true, on or 1 after trimming and lower-casing; nothing else, whatever the default.
    EXPECT_TRUE(PKWRemoteConfigManager::GetBoolValue("on", false));
    EXPECT_TRUE(PKWRemoteConfigManager::GetBoolValue("one", false));
    // The default serves only absent keys. A key that is present with another word reads as false
    // even when the default is true.
    EXPECT_FALSE(PKWRemoteConfigManager::GetBoolValue("yes", true));
    EXPECT_FALSE(PKWRemoteConfigManager::GetBoolValue("two", true));
    EXPECT_TRUE(PKWRemoteConfigManager::GetBoolValue("absent", true));
    EXPECT_FALSE(PKWRemoteConfigManager::GetBoolValue("absent", false));

    // Floats: the comma groups thousands; every number style of the invariant culture is allowed.
    EXPECT_FLOAT_EQ(PKWRemoteConfigManager::GetFloatValue("comma", 0), 15.0f);
    EXPECT_FLOAT_EQ(PKWRemoteConfigManager::GetFloatValue("point", 0), 1.5f);
    EXPECT_FLOAT_EQ(PKWRemoteConfigManager::GetFloatValue("letters", 2.25f), 2.25f);
    EXPECT_FLOAT_EQ(PKWRemoteConfigManager::GetFloatValue("exp", 0), 1000.0f);
    // Parentheses mark a negative number, as in bookkeeping, so (2.5) reads as -2.5.
    EXPECT_FLOAT_EQ(PKWRemoteConfigManager::GetFloatValue("paren", 0), -2.5f);
    EXPECT_FLOAT_EQ(PKWRemoteConfigManager::GetFloatValue("absent", 0.5f), 0.5f);

    // Text comes back unchanged.
    EXPECT_EQ(PKWRemoteConfigManager::GetStringValue("text", ""), " keep me ");
    EXPECT_EQ(PKWRemoteConfigManager::GetStringValue("absent", "dflt"), "dflt");
}

TEST_F(RemoteConfigManagerTest, ReadsBeforeInitGiveTheCallersDefaults) {
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("continue_count", 2), 2);
    EXPECT_EQ(PKWRemoteConfigManager::GetStringValue("level_config_arcade", ""), "");
    // FetchCompleted must be false here because SetUp has just reset the store and nothing has
    // filled it.
    EXPECT_FALSE(PKWRemoteConfigManager::FetchCompleted());
}

}  // namespace

namespace {

// The shipped resource: every key the game reads, each readable as its reader's type.
// The values of the backend's last configuration reply (held by the SDK's settings store) outrank
// the resource's, key by key, for every typed read; the resource's own table stays as it was read.
TEST_F(RemoteConfigManagerTest, ABackendValueOutranksTheResource) {
    Fill(Text({"continue_count", I, "2", F, "lose_cost", I, "100", F, "sound_status", I, "on"}));
    // A reference to the live settings table, so the assignment and the clear below change what
    // the next read sees.
    auto& remote = VESTRA::Internal::Config_VESTRA_Game::Instance().GetRemoteData();
    remote = {{"continue_count", "0"}, {"sound_status", "off"}, {"win_reward", "25"}, {"gift_timer", "soon"}};
    // The backend says 0 while the resource and the caller's default both say 2, so only the
    // backend's value can give this result.
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("continue_count", 2), 0);
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("lose_cost", 0), 100) << "keys the reply leaves keep theirs";
    EXPECT_FALSE(PKWRemoteConfigManager::GetBoolValue("sound_status", true));
    EXPECT_EQ(PKWRemoteConfigManager::GetStringValue("win_reward", ""), "25") << "a key only the backend has";
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("gift_timer", 10), 10) << "an unreadable value gives the default";
    // The override happens at reading time and is not written into the table, which still holds
    // "2".
    EXPECT_EQ(PKWRemoteConfigManager::Defaults().at("continue_count"), "2");
    // This table belongs to the settings store, which the fixture does not reset, so it is also
    // emptied for later tests. The next read finds the resource's 2 again and not the caller's 7.
    remote.clear();
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("continue_count", 7), 2);
}

TEST(RemoteDefaultsResource, HoldsEveryKeyTheGameReads) {
    // No fixture stands behind this test, so it resets the static store itself, here and at the
    // end.
    PKWRemoteConfigManager::Reset();
    // A data folder of its own: the player's real one is never opened by a test.
    std::string folder = (std::filesystem::temp_directory_path() / "vorn-defaults-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs the
    // string's writable buffer.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    Engine::RuntimeOptions options;
    options.dataDirectory = folder;
    auto runtime = std::make_unique<Engine::Runtime>(std::move(options));
    bool completed = false;
    PKWRemoteConfigManager::Init([&] { completed = true; });
    ASSERT_TRUE(completed);
    const char* keys[] = {"level_config_arcade",
                          "level_config_challenge",
                          "level_config_season",
                          "level_config_space",
                          "chapter_config_challenge",
                          "first_interstitial_level",
                          "interstitial_ads_interval",
                          "interstitial_blocking_time_after_reward",
                          "interstitial_ad_show_after_reward_in_game_finish",
                          "interstitial_ads_triggers",
                          "pallets_pattern_show",
                          "lose_cost",
                          "continue_count",
                          "ChallengeTutorialEnabled",
                          "ChallengeTutorialCompleteSessionCount",
                          "ChallengeTutorialResultSession",
                          "ranking_leaderboard",
                          "win_reward",
                          "gift_timer",
                          "god_mode",
                          "rate_us_block",
                          "rate_us_show_session",
                          "rate_us_show_level",
                          "rate_us_type",
                          "rate_us_counting_only_success_levels",
                          "settings_menu_status",
                          "sound_status",
                          "ab_group"};
    for (const char* key : keys) EXPECT_TRUE(PKWRemoteConfigManager::Defaults().contains(key)) << key;
    // Every listed key is present and the list has no repeats, so equal sizes mean the resource
    // holds no further key. A key added to the resource must be added to the list too.
    EXPECT_EQ(PKWRemoteConfigManager::Defaults().size(), std::size(keys));
    for (const char* json : {"level_config_arcade", "level_config_challenge", "level_config_season",
                             "level_config_space", "chapter_config_challenge", "ranking_leaderboard"})
        EXPECT_NO_THROW(Engine::Json::Parse(PKWRemoteConfigManager::GetStringValue(json, ""))) << json;
    // The default of -1 differs from the expected 2, so a missing key cannot pass as a correct
    // value.
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("continue_count", -1), 2);
    EXPECT_EQ(PKWRemoteConfigManager::GetStringValue("ab_group", ""), "default");
    PKWRemoteConfigManager::Reset();
    // The runtime goes before its data folder is deleted.
    runtime.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
