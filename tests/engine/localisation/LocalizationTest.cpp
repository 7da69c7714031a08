/*
 * These tests load a table of terms, choose a language and check the texts that come back. A
 * lookup takes the term in the current language, falls back to the table's first language and then
 * fills in the named parameters. LocalizedText does this for a component and repeats it when the
 * language or a parameter changes. Table and language are static state, so the fixture loads and
 * chooses both before each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/localisation/Localization.h"
#include "engine/localisation/LocalizedText.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace {

using namespace Engine;

// English comes first and is therefore the fallback. "english_only" has no Chinese text on
// purpose, to make that fallback visible.
constexpr const char* kTerms = R"json({
  "Languages": [{"Name": "English", "Code": "en"}, {"Name": "Chinese (Simplified)", "Code": "zh-CN"}],
  "Terms": {
    "score_x_points": {"English": "Score {[0]} points", "Chinese (Simplified)": "得到 {[0]} 分"},
    "rate_now": {"English": "Rate now", "Chinese (Simplified)": "立即评分"},
    "league": {"English": "{[NAME]} league, top {[PERCENT]}%", "Chinese (Simplified)": "{[NAME]}联赛，前{[PERCENT]}%"},
    "gold": {"English": "Gold", "Chinese (Simplified)": "黄金"},
    "english_only": {"English": "Only here"}
  }
})json";

class Label : public Component, public ILocalizationTarget {
public:
    // Keeps each text it was given, so a test can see that an update was pushed to it.
    std::vector<std::string> shown;
    void SetLocalizedText(const std::string& text) override { shown.push_back(text); }
};

class LocalizationTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        ASSERT_TRUE(Localization::LoadText(kTerms));
        // Set explicitly because the language after loading can depend on the system the tests run
        // on.
        ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    }
};

TEST_F(LocalizationTest, LooksUpTermsWithNamedParametersAndSwitchesLanguage) {
    struct Case {
        const char* language;
        const char* term;
        TranslationParameters parameters;
        const char* expected;
    };
    // A language can be given by its name or its code. A parameter without a value leaves its
    // placeholder standing, as {[PERCENT]} does, and an unknown term gives an empty text.
    const Case cases[] = {
        {"English", "rate_now", {}, "Rate now"},
        {"English", "score_x_points", {{"0", "1 200"}}, "Score 1 200 points"},
        {"English", "league", {{"NAME", "Gold"}, {"PERCENT", "10"}}, "Gold league, top 10%"},
        {"English", "league", {{"NAME", "Gold"}}, "Gold league, top {[PERCENT]}%"},
        {"zh-CN", "score_x_points", {{"0", "5"}}, "得到 5 分"},
        {"Chinese (Simplified)", "league", {{"NAME", "黄金"}, {"PERCENT", "3"}}, "黄金联赛，前3%"},
        {"zh-CN", "english_only", {}, "Only here"},  // falls back to the first language
        {"zh-CN", "missing_term", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.term);
        ASSERT_TRUE(Localization::SetCurrentLanguage(c.language));
        EXPECT_EQ(Localization::GetTranslation(c.term, c.parameters), c.expected);
    }
    std::string unused;
    // The return value tells an unknown term from one whose text is empty, which GetTranslation
    // cannot do.
    EXPECT_FALSE(Localization::TryGetTranslation("missing_term", unused));
}

TEST_F(LocalizationTest, UnknownLanguageOrBrokenDataChangesNothing) {
    LogCapture log;
    int changes = 0;
    auto sub = Localization::LanguageChanged().Subscribe([&] { ++changes; });
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_TRUE(Localization::SetCurrentLanguage("English"));  // no change, no event
    EXPECT_EQ(changes, 0);

    // This text is valid JSON but lists no language, so its term has nothing to belong to and the
    // load is refused.
    EXPECT_FALSE(Localization::LoadText(R"({"Languages": [], "Terms": {"x": {"French": "x"}}})"));
    EXPECT_FALSE(Localization::LoadText("not json"));
    EXPECT_FALSE(Localization::LoadFile(dataDir / "nope.json"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    // The failed loads must leave the earlier table in use rather than an empty or half-filled
    // one.
    EXPECT_EQ(Localization::GetTranslation("rate_now"), "Rate now");
}

TEST_F(LocalizationTest, LocalizedTextRetranslatesOnLanguageChangeWhileEnabled) {
    SceneObject& o = SceneObject::Create("label");
    auto& label = o.AddComponent<Label>();
    auto& params = o.AddComponent<LocalizationParams>();
    // The value is itself a term, so it is translated along with the sentence: "Gold" in English,
    // "黄金" in Chinese. The 10 below is inserted as it is.
    params.SetParameterValue("NAME", "gold", /*isLocalized=*/true);
    params.SetParameterValue("PERCENT", "10");
    auto& text = o.AddComponent<LocalizedText>();
    text.SetTerm("league");
    EXPECT_EQ(text.Text(), "Gold league, top 10%");

    Localization::SetCurrentLanguage("zh-CN");
    EXPECT_EQ(text.Text(), "黄金联赛，前10%");

    // While the object is inactive, a language change passes it by. Enabling has to translate
    // again, or the old language would stay on screen.
    o.SetActive(false);
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(text.Text(), "黄金联赛，前10%");  // not while disabled
    o.SetActive(true);
    EXPECT_EQ(text.Text(), "Gold league, top 10%");  // but at once when enabled again

    // A changed parameter reaches the label by itself, without another SetTerm or language change.
    params.SetParameterValue("PERCENT", "5");
    EXPECT_EQ(label.shown.back(), "Gold league, top 5%");
}

TEST_F(LocalizationTest, ShippedTermsFileHasEveryLanguageForEveryTerm) {
    const auto file = std::filesystem::path(VORN_SOURCE_DIR) / "assets" / Localization::kTermsFile;
    ASSERT_TRUE(Localization::LoadFile(file));
    const TermTable& table = Localization::Table();
    // A lower bound, because the loop below would pass without checking anything if the file held
    // no terms.
    EXPECT_GE(table.TermCount(), 42u);
    // A term missing in a language shows in the first one instead: half the screen in English.
    const auto json = nlohmann::json::parse(std::ifstream(file));
    // The terms are taken from the raw file and looked up in the table one language at a time.
    // Find gives null for a missing text, where GetTranslation would hide the gap with the
    // fallback.
    for (const auto& [term, texts] : json.at("Terms").items())
        for (const auto& language : table.Languages())
            EXPECT_NE(table.Find(term, table.LanguageIndex(language.Name)), nullptr) << term << " in " << language.Name;
}

TEST_F(LocalizationTest, ResetForgetsTheTableAndTheChosenLanguage) {
    ASSERT_TRUE(Localization::SetCurrentLanguage("zh-CN"));
    ASSERT_TRUE(Localization::LoadText(kTerms));
    ASSERT_EQ(Localization::CurrentLanguage(), "Chinese (Simplified)") << "a new table keeps the language";
    Localization::Reset();
    // A system language the table lacks: a new process starts in the table's first language.
    const char* was = std::getenv("LANG");
    // Copied before the variable is changed, since setenv may invalidate the pointer that getenv
    // returned.
    const std::string lang = was ? was : "";
    setenv("LANG", "C", 1);
    // The result is checked only after LANG has been restored: a failing ASSERT returns at once
    // and would leave the changed value to later tests.
    const bool loaded = Localization::LoadText(kTerms);
    if (was) setenv("LANG", lang.c_str(), 1);
    else unsetenv("LANG");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

}  // namespace
