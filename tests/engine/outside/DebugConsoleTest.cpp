/*
 * Drives the debug console through its static interface: a container of options is registered, its
 * options are looked up by group and display name, and their callbacks read and change local
 * variables of the test. Log entries and the trigger flag are covered separately. Console state is
 * shared by the whole process, so the fixture's reset around each test keeps one test's containers
 * and entries out of the next.
 */
#include <gmock/gmock.h>

#include "OutsideTest.h"
#include "engine/outside/DebugConsole.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class DebugConsoleTest : public OutsideTest {};

TEST_F(DebugConsoleTest, OptionContainersAreShownAndTheirOptionsWork) {
    int amount = 0;
    int added = 0;
    auto options = std::make_shared<DebugOptionContainer>();
    options->Name = "SROptions";
    // The callbacks capture the locals by reference, so the container must not be used once the
    // test body has returned.
    options->Options.push_back({"AddCurrencyNumber",
                                "资源",
                                "添加资源数量",
                                1,
                                DebugOptionKind::Property,
                                [&] { return std::to_string(amount); },
                                [&](const std::string& v) { amount = std::stoi(v); },
                                {}});
    options->Options.push_back(
        {"AddCurrency", "资源", "添加资源", 2, DebugOptionKind::Action, {}, {}, [&] { added += amount; }});
    options->Options.push_back(
        {"StageIds", "关卡模拟", "", std::nullopt, DebugOptionKind::Property, [] { return ""; }, {}, {}});
    DebugConsole::Initialize();
    DebugConsole::AddOptionContainer(options);
    EXPECT_TRUE(DebugConsole::IsInitialized());
    ASSERT_EQ(DebugConsole::OptionContainers().size(), 1u);

    // Order matters: Set parses "500" into amount, then Invoke adds amount to added, giving 0 +
    // 500. Invoking first would leave added at 0.
    DebugConsole::FindOption("资源", "添加资源数量")->Set("500");
    DebugConsole::FindOption("资源", "添加资源")->Invoke();
    EXPECT_EQ(added, 500);
    EXPECT_EQ(DebugConsole::FindOption("资源", "添加资源数量")->Get(), "500");
    EXPECT_NE(DebugConsole::FindOption("关卡模拟", "StageIds"), nullptr) << "no display name: the member's name";
    EXPECT_EQ(DebugConsole::FindOption("资源", "nothing"), nullptr);

    DebugConsole::RemoveOptionContainer(options);
    EXPECT_TRUE(DebugConsole::OptionContainers().empty());
    // Lookups and option callbacks leave no entry here; the 3 matches the number of options in the
    // container.
    EXPECT_THAT(Texts("DebugConsole"),
                ElementsAre("DebugConsole.Initialize()", "DebugConsole.AddOptionContainer(SROptions, 3)",
                            "DebugConsole.RemoveOptionContainer(SROptions)"));
}

TEST_F(DebugConsoleTest, KeepsLogEntriesAndTheTrigger) {
    DebugConsole::AddEntry({"first", "", DebugLogType::Log});
    DebugConsole::AddEntry({"boom", "at Main()", DebugLogType::Exception});
    const auto entries = DebugConsole::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].StackTrace, "at Main()");
    EXPECT_STRNE(DebugConsole::kNoStackTraceText, "");
    EXPECT_TRUE(DebugConsole::IsTriggerEnabled());
    DebugConsole::SetTriggerEnabled(false);
    EXPECT_FALSE(DebugConsole::IsTriggerEnabled());
    DebugConsole::ClearEntries();
    EXPECT_TRUE(DebugConsole::Entries().empty());
}

}  // namespace
}  // namespace Outside::Testing
