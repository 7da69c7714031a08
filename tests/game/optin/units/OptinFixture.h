/*
 * Starts the runtime and the opt-in controller afresh for a test and offers helpers that build a
 * configuration, ask for a popup and read back what happened. Configurations go in through the
 * opt-in singleton and the remote data map; results come out through an observer that fills the
 * event list and through a capture of log lines. Much of this state belongs to the process, so it
 * is cleared both before the start and after the end. Tests also call TearDown and SetUp
 * themselves, as a pair and in that order, to begin again halfway.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/outside/Outside.h"
#include "engine/outside/RemoteConfig.h"
#include "sdk/Scripts/Analytics/EventBase.h"
#include "sdk/Scripts/Components/Initialize_Auto.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/IDFAOptin.h"
#include "sdk/Scripts/UI/UI_IDFA_Optin.h"
#include "tests/game/sdk/Record_Test.h"

/// One event as it reached the SDK's sink: its type and its entries in order.
struct SentEvent {
    std::string type;
    // A list of pairs and not a map, because the tests check the order in which entries were sent.
    std::vector<std::pair<std::string, std::string>> data;
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : data) keys.push_back(key);
        return keys;
    }
    std::string operator[](const std::string& key) const {
        // The first entry with the key wins. A missing key gives a readable marker, so a
        // comparison fails with a message and does not throw.
        for (const auto& [k, value] : data)
            if (k == key) return value;
        return "<missing>";
    }
};

/// The SDK started as a process starts it, with the opt-in canvas made before the first scene, on
/// the 1/60 s virtual clock. A test gives the opt-in set and the placement, then asks to show.
class OptinFixture : public ::testing::Test {
protected:
    using UI_IDFA_Optin = VESTRA::UI::IDFAOptin::UI_IDFA_Optin;
    using OptinPlace = VESTRA::UI::IDFAOptin::OptinPlace;
    using Extras = VESTRA::UI::IDFAOptin::Extras;
    using Optin = VESTRA::Internal::IDFAOptin::Optin;
    using Config_Optin = UI_IDFA_Optin::Config_Optin;
    using DataExtra = UI_IDFA_Optin::DataExtra;

    static constexpr const char* kTest = "t1";

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the folder unique, so tests run in parallel processes do not
        // share saved data.
        _dataDir = std::filesystem::temp_directory_path() /
                   (std::string("vorn_optin_") + test->test_suite_name() + "_" + test->name());
        // Removes what a run that never reached TearDown may have left.
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        Outside::ResetAll();
        VESTRA::Data::Settings::ResetForTests();
        auto& config = VESTRA::Internal::Config_VESTRA_Game::Instance();
        config.GetRemoteData().clear();
        // The cached opt-in is dropped along with the remote data, or an earlier test's
        // configuration could still be found.
        config.CachedConfig_Optin.reset();
        VESTRA::Internal::IDFAOptin::Instance().Data.reset();
        Record_Test::Instance() = Record_Test();
        _events.clear();
        VESTRA::Core::Bridge_Game_Record::Bind(&Record_Test::Get);
        // Other events are left out, so tests can compare exact counts and sequences. The observer
        // holds this fixture's address and must be taken off in TearDown.
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver([this](const VESTRA::Analytics::EventBase& e) {
            if (e.EventType() == "warmup_impression" || e.EventType() == "warmup_click" ||
                e.EventType() == "optin_impression" || e.EventType() == "optin_click")
                _events.push_back({e.EventType(), e.EventData});
        });

        Engine::RuntimeOptions options;
        options.dataDirectory = _dataDir;
        _runtime = std::make_unique<Engine::Runtime>(std::move(options));
        _log = std::make_unique<Engine::LogCapture>();
        // The templates come first because the next call makes the canvas from them. The frame
        // after that lets the canvas come up before it is looked for.
        VESTRA::Components::Initialize_Auto::RegisterTemplates();
        VESTRA::Components::Initialize_Auto::OnLoadBeforeScene();
        // Several tests look for DEBUG lines. The level is shared by the process, so TearDown sets
        // it back to Error.
        VESTRA::Core::Log::Instance().SetLogLevel(VESTRA::Core::LogLevel::Debug);
        _runtime->RunFrames(1);
        ASSERT_NE(Controller(), nullptr) << "the canvas is made before the first scene";
        // Set on the live controller, so it has to wait until the canvas exists. A restart makes a
        // new controller and sets it again.
        Controller()->CurrentTestIdentifier = kTest;
    }

    void TearDown() override {
        // Taken off before the shutdown, so nothing sent while closing reaches a list that is
        // about to go.
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver(nullptr);
        _runtime->Shutdown();
        _runtime.reset();
        _log.reset();
        Outside::ResetAll();
        VESTRA::Internal::IDFAOptin::Instance().Data.reset();
        VESTRA::Internal::Config_VESTRA_Game::Instance().GetRemoteData().clear();
        VESTRA::Core::Bridge_Game_Record::Bind(nullptr);
        VESTRA::Core::Log::Instance().SetLogLevel(VESTRA::Core::LogLevel::Error);
        // The folder goes last, once the runtime that was given it has been destroyed.
        std::filesystem::remove_all(_dataDir);
    }

    static UI_IDFA_Optin* Controller() { return UI_IDFA_Optin::Instance(); }

    /// An opt-in set with one configuration for the test and its text 7.
    static Config_Optin& Configure(std::int64_t popupType, const std::string& occurence = "every_time",
                                   std::initializer_list<const char*> extras = {}) {
        Optin optin;
        auto& config = *optin.add_configs();
        config.set_identifier(kTest);
        config.set_occurence(occurence);
        config.set_popup_type(popupType);
        config.mutable_data()->set_text_id(7);
        for (const char* type : extras) config.mutable_data()->add_extras()->set_type(type);
        // Tests remove buttons by index, so the order counts: index 0 is "Allow" with option 1,
        // index 1 is "Not now" with option 0.
        AddButton(config, 1, "Allow");
        AddButton(config, 0, "Not now");
        AddText(optin, 7, "Let $GAME_NAME know you", "We show ads that fit you.");
        VESTRA::Internal::IDFAOptin::Instance().Data = std::move(optin);
        // Fetched again from the stored set, since the reference above belongs to the local one
        // that was moved from. A further Configure or a TearDown makes the returned reference
        // invalid.
        return *VESTRA::Internal::IDFAOptin::Instance().Data->mutable_configs(0);
    }
    static void AddButton(Config_Optin& config, std::int64_t option, const std::string& text) {
        auto& button = *config.mutable_data()->add_buttons();
        button.set_option(option);
        button.set_text(text);
    }
    static void AddText(Optin& optin, std::int64_t id, const std::string& title, const std::string& desc) {
        auto& text = *optin.add_texts();
        text.set_id(id);
        text.set_title(title);
        text.set_desc(desc);
        text.set_native_desc("native " + desc);
    }
    // Needs an earlier Configure: the set is an optional and is empty after SetUp.
    static Optin& Set() { return *VESTRA::Internal::IDFAOptin::Instance().Data; }
    static DataExtra& AddExtra(Config_Optin& config, const std::string& type, std::int64_t order = 0,
                               std::int64_t textId = 0) {
        auto& extra = *config.mutable_data()->add_extras();
        extra.set_type(type);
        extra.set_order(order);
        extra.set_text_id(textId);
        return extra;
    }
    static void SetPlace(OptinPlace place) {
        // The placement is stored as its number in text, so FirstWin becomes "4".
        VESTRA::Internal::Config_VESTRA_Game::Instance().GetRemoteData()["optin_where"] =
            std::to_string(static_cast<int>(place));
    }
    /// Shows the test's popup as the debug panel asks for it.
    void ShowNow() {
        // A request from the debug panel is not held to the configured placement, so tests need
        // not set one.
        Controller()->EnablePopup(kTest, OptinPlace::DebugPanel);
        _runtime->RunFrames(1);
    }
    // Adding a half rounds to the nearest frame: 2 seconds give 120.5, cut to 120.
    void RunSeconds(double seconds) { _runtime->RunFrames(static_cast<std::int64_t>(seconds * 60.0 + 0.5)); }

    /// The SDK line exactly as written: "[LEVEL]VESTRA/tag: message".
    bool Wrote(const char* level, const std::string& tag, const std::string& message) const {
        // The line is built by the SDK's own formatter, which takes the tag before the level, the
        // other way round from this method. The whole line must match.
        const std::string line = VESTRA::Core::Log::Format(tag, level, message);
        for (const auto& l : _log->Lines())
            if (l.message == line) return true;
        return false;
    }
    std::vector<std::string> EventTypes() const {
        std::vector<std::string> types;
        for (const auto& e : _events) types.push_back(e.type);
        return types;
    }

    std::filesystem::path _dataDir;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::LogCapture> _log;
    std::vector<SentEvent> _events;
};
