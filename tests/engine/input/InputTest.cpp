/*
 * These tests drive the engine's input from a script, a feed call or a camera and check what
 * components and subscribers then see. Parsed or fed events wait in a queue, and running a frame
 * applies those whose time has come, so each test queues first, then runs frames, then asks.
 * Pressed, released, key and text states last one frame, while the pointer's being down lasts
 * until a release. The input, screen and main camera are reached through static calls, so tests
 * that change the screen or runtime set it up themselves. The last tests check camera conversions
 * and which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace {

using namespace Engine;

/// Notes the pointer as components see it in Update.
class PointerProbe : public Component {
public:
    // At most one entry per frame: several events in the same frame show up as the state they
    // leave behind.
    std::vector<std::string> seen;

protected:
    // A press is tested before a release and a release before a drag, so a frame with more than
    // one of them notes the first in that order. The time is cut to four characters, which turns
    // "0.300000" into "0.30".
    void Update() override {
        const Vector2 p = Input::PointerPosition();
        const std::string at = std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        if (Input::WasPressedThisFrame())
            seen.push_back("down " + at + " t" + std::to_string(Time::UnscaledTime()).substr(0, 4));
        else if (Input::WasReleasedThisFrame())
            seen.push_back("up " + at + " t" + std::to_string(Time::UnscaledTime()).substr(0, 4));
        else if (Input::IsPointerDown() && at != _last) seen.push_back("drag " + at);
        // Kept up to date in frames that note nothing too, so a drag is noted only when the
        // whole-number position differs from that of the frame before.
        _last = at;
    }

private:
    std::string _last;
};

using InputTest = RuntimeFixture;

// Follows one drag twice: as the per-frame state a component polls and as the single events a
// subscriber gets.
TEST_F(InputTest, ScriptLinesDriveThePointerAtTheirTimes) {
    Start(0.1);
    auto& probe = SceneObject::Create("probe").AddComponent<PointerProbe>();
    LogCapture log;
    auto events = InputScript::Parse(
        "# a drag\n"
        "0.25 down 100 200\n"
        "0.45, move, 120, 260\n"
        "\n"
        "0.30 move 110 230\n"  // out of order: sorted by time
        "0.5 sideways 1 2\n"
        "0.65 up 120 260\n");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Lines().back().message.find("line 6"), std::string::npos);

    Input::PlayScript(events);
    std::vector<PointerEvent> raised;
    auto sub = Input::PointerEvents().Subscribe([&](const PointerEvent& e) { raised.push_back(e); });
    Frames(10);

    // Frames at 0.1 s: the down (0.25) and the first move (0.30) both land in the frame at 0.3.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down 110,230 t0.30", "drag 120,260", "up 120,260 t0.70"}))
        << ::testing::PrintToString(probe.seen);
    // Subscribers get each event even when two share a frame: the down at 100,200 is raised
    // separately from the move to 110,230, although the probe saw just the later position.
    ASSERT_EQ(raised.size(), 4u);
    EXPECT_EQ(raised[0].phase, PointerPhase::Down);
    EXPECT_EQ(raised[0].position, (Vector2{100, 200}));
    EXPECT_EQ(raised[1].position, (Vector2{110, 230}));
    EXPECT_EQ(raised[3].phase, PointerPhase::Up);
    EXPECT_EQ(Input::PendingScriptEvents(), 0);
    EXPECT_FALSE(Input::IsPointerDown());
}

TEST_F(InputTest, FedEventsTakeEffectAtTheNextInputPhase) {
    // Feeding only queues the event; the state asked for on the next line must still be the old
    // one.
    Input::Feed(PointerPhase::Down, {10, 20});
    EXPECT_FALSE(Input::IsPointerDown());
    Frames(1);
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_TRUE(Input::WasPressedThisFrame());
    // The second frame brings no event: the press was news for one frame, but the pointer stays
    // down until an up arrives.
    Frames(1);
    EXPECT_FALSE(Input::WasPressedThisFrame());
    EXPECT_TRUE(Input::IsPointerDown());
    Input::Feed(PointerPhase::Up, {10, 20});
    Frames(1);
    EXPECT_TRUE(Input::WasReleasedThisFrame());

    // This press is still waiting when the new runtime starts, and the frame afterwards must not
    // apply it: the queue is dropped along with the old state.
    Input::Feed(PointerPhase::Down, {1, 1});
    Start();  // a new runtime starts released
    Frames(1);
    EXPECT_FALSE(Input::IsPointerDown());
}

TEST_F(InputTest, LinesOffTheScreenOrMalformedAreSkippedAndLoggedEscaped) {
    Screen::Reset();  // 540 x 960
    struct Case {
        std::string line;
        bool played;
        std::string logged;  // a part of the error, when refused
    };
    // Both edges belong to the screen, so 540,960 and 0,0 are played while 541 is refused. 1e39 is
    // beyond a float and 1e308 near the end of a double, yet both are reported as off the screen.
    // In the logged line, control bytes and broken UTF-8 become \xNN, quotes and backslashes get a
    // backslash, and valid UTF-8 stays as it is. The 500 digits are cut short with dots.
    const Case cases[] = {
        {"0 down 540 960", true, ""},
        {"0 down 0 0", true, ""},
        {"0 down 1e39 5", false, "off the 540 x 960 screen"},
        {"0 move 541 5", false, "off the 540 x 960 screen"},
        {"0 up 5 -0.5", false, "off the 540 x 960 screen"},
        {"0 down 5 1e308", false, "off the 540 x 960 screen"},
        {"0 sideways \x1b[31m red \x07", false, "\"0 sideways \\x1b[31m red \\x07\""},
        {"0 down \"5\" \\ 6\r", false, "\"0 down \\\"5\\\" \\\\ 6\\x0d\""},
        {"0 down 5 \xff\xfe 6 \xe7\x82\xb9", false, "\\xff\\xfe 6 \xe7\x82\xb9\""},
        {"0 down " + std::string(500, '9'), false, "..."},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto events = InputScript::Parse(c.line);
        EXPECT_EQ(events.size(), c.played ? 1u : 0u) << c.line;
        if (c.played) continue;
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.line;
        const std::string message = log.Lines().back().message;
        EXPECT_NE(message.find(c.logged), std::string::npos) << message;
        // The cast matters where char is signed: the UTF-8 byte 0xe7 would be -25 there and
        // wrongly count as a control byte.
        for (char ch : message) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << "a raw control byte";
        EXPECT_LT(message.size(), 300u);
    }
    // 900 lies beyond the default width of 540, so the line is accepted only if the parser asks
    // for the present size.
    Screen::SetSize(1000, 500);
    EXPECT_EQ(InputScript::Parse("0 down 900 400").size(), 1u) << "the screen as it is when read";
    // The size is not tied to this test's objects, so it is put back for whatever runs next.
    Screen::Reset();
}

TEST_F(InputTest, AFolderIsNoScript) {
    LogCapture log;
    // A folder can exist and even be opened on some platforms, so it needs its own message instead
    // of passing for an empty script.
    EXPECT_TRUE(InputScript::Load(dataDir).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is a folder"));
}

TEST_F(InputTest, TapLinesNameTheirTargetAsWritten) {
    struct Case {
        const char* line;
        const char* target;  // null: the line is refused
    };
    // The label is the rest of the line with blanks trimmed at both ends and kept inside, so
    // "Watch  video" keeps its two spaces. A comma after the time is a separator, one in the label
    // is text. An empty label, a time that is no number and a negative time are refused.
    const Case cases[] = {
        {"1.5 tap Start", "Start"},
        {"2, tap No, thanks", "No, thanks"},  // the label keeps its comma
        {"3 tap   Watch  video  ", "Watch  video"},
        {"4\ttap\tEndless", "Endless"},
        {"5 tap", nullptr},
        {"5 tap   ", nullptr},
        {"x tap Start", nullptr},
        {"-1 tap Start", nullptr},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto events = InputScript::Parse(c.line);
        if (!c.target) {
            EXPECT_TRUE(events.empty()) << c.line;
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.line;
            continue;
        }
        // An assertion that ends the test, because the next line reads the first event.
        ASSERT_EQ(events.size(), 1u) << c.line;
        EXPECT_EQ(events[0].tapTarget, c.target) << c.line;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.line;
    }
}

TEST_F(InputTest, LetterKeysArePressedForOneFrameFedOrScripted) {
    struct Case {
        const char* line;
        char key;  // 0: the line is refused
    };
    // Letters are stored in upper case, so "t" gives "T". A missing key, two letters run together,
    // a digit and a trailing word each cost the line and log one error.
    const Case cases[] = {{"0.5 key R", 'R'}, {"0.5 key t", 'T'}, {"1 key", 0},
                          {"1 key RT", 0},    {"1 key 7", 0},     {"1 key R extra", 0}};
    for (const Case& c : cases) {
        LogCapture log;
        const auto events = InputScript::Parse(c.line);
        EXPECT_EQ(events.size(), c.key ? 1u : 0u) << c.line;
        if (c.key && !events.empty()) {
            EXPECT_EQ(events[0].key, std::string(1, c.key)) << c.line;
        }
        EXPECT_EQ(log.Count(LogLevel::Error), c.key ? 0 : 1) << c.line;
    }

    std::vector<std::string> seen;  // the keys down in each frame
    // Looks at the keys during the Update phase, where game code would, and adds one entry per
    // frame, empty when no key came.
    auto hook = runtime->AddFrameHook(FramePhase::Update, [&](const FrameTick&) {
        std::string keys;
        // The fixed asking order makes the first entry "RT" whichever key was applied first.
        for (char k : {'R', 'T', 'X'})
            if (Input::GetKeyDown(k)) keys += k;
        seen.push_back(keys);
    });
    Input::PlayScript(InputScript::Parse("0 key r\n0 key T\n"));
    Frames(1);
    // Fed in lower case but asked for as 'X' in the hook: the case of a letter does not matter.
    Input::FeedKey('x');
    Input::FeedKey('?');  // not a letter: no key
    Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"RT", "X", ""})) << "each key for the one frame after it came";
    EXPECT_FALSE(Input::GetKeyDown('x'));
}

TEST_F(InputTest, TapPressesWhereTheFinderPointsAndReleasesAFrameLater) {
    Start(0.1);
    std::vector<std::string> asked;
    // Stands in for the interface: it turns a label into a screen position, or into nothing when
    // no such button exists.
    Input::SetTapTargetFinder([&](const std::string& text) -> std::optional<Vector2> {
        asked.push_back(text);
        if (text == "Start") return Vector2{270, 300};
        return std::nullopt;
    });
    std::vector<std::string> raised;
    auto sub = Input::PointerEvents().Subscribe([&](const PointerEvent& e) {
        raised.push_back(std::string(e.phase == PointerPhase::Down ? "down"
                                     : e.phase == PointerPhase::Up ? "up"
                                                                   : "move") +
                         " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                         std::to_string(static_cast<int>(e.position.y)) + " t" +
                         std::to_string(Time::UnscaledTime()).substr(0, 3));
    });
    LogCapture log;
    // The first tap finds no target, so it costs a warning and raises no events. The second
    // becomes a down at 270,300 and an up at the same place. The plain pointer lines after it show
    // that the script carries on normally.
    Input::PlayScript(InputScript::Parse("0.2 tap Nothing here\n0.25 tap Start\n0.5 down 10 10\n0.6 up 10 10\n"));
    Frames(3);  // 0.1, 0.2, 0.3: both taps are due at 0.3
    EXPECT_EQ(asked, (std::vector<std::string>{"Nothing here", "Start"})) << "asked when their time comes";
    // The release is counted as pending because the tap adds it to the queue once its press has
    // been made.
    EXPECT_EQ(Input::PendingScriptEvents(), 3) << "the release and the two pointer lines";
    Frames(5);
    // The up comes in the frame after the down, 0.3 then 0.4, so components get a whole frame in
    // which the button is held.
    EXPECT_EQ(raised,
              (std::vector<std::string>{"down 270,300 t0.3", "up 270,300 t0.4", "down 10,10 t0.5", "up 10,10 t0.6"}))
        << ::testing::PrintToString(raised);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no button \"Nothing here\" to tap"));
    EXPECT_EQ(Input::PendingScriptEvents(), 0);

    // Without a finder (no interface at all) a tap is skipped the same way.
    Input::SetTapTargetFinder({});
    // The count of raised events must stay at four afterwards, and the warnings go from one to
    // two.
    Input::PlayScript(InputScript::Parse("0 tap Start"));
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(raised.size(), 4u);
}

TEST_F(InputTest, KeysAndTypedTextLastTheOneFrameAfterTheyCame) {
    Start(0.1);
    LogCapture log;
    // One event out of three lines: the second names no key and the third names two, and each of
    // those logs an error.
    const auto events = InputScript::Parse("0.2 key F1\n0.3 key\n0.3 key F1 F2\n");
    ASSERT_EQ(events.size(), 1u) << "a key line names one key";
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(events[0].key, "F1");
    Input::PlayScript(events);
    // Two feeds before a single frame are joined in the order they came, giving "25" rather than
    // the last one alone.
    Input::FeedText("2");
    Input::FeedText("5");
    Frames(1);  // 0.1
    EXPECT_EQ(Input::TextThisFrame(), "25");
    EXPECT_FALSE(Input::WasKeyPressedThisFrame("F1"));
    EXPECT_EQ(Input::PendingScriptEvents(), 1);
    // A fed key and the scripted F1 due at 0.2 fall in the same frame, and neither may push the
    // other out.
    Input::FeedKey("Return");
    Frames(1);  // 0.2
    EXPECT_TRUE(Input::WasKeyPressedThisFrame("F1"));
    EXPECT_TRUE(Input::WasKeyPressedThisFrame("Return"));
    EXPECT_EQ(Input::TextThisFrame(), "");
    Frames(1);
    EXPECT_FALSE(Input::WasKeyPressedThisFrame("F1"));
    EXPECT_FALSE(Input::WasKeyPressedThisFrame("Return"));
}

TEST_F(InputTest, UnreadableScriptIsLoggedAndEmpty) {
    LogCapture log;
    EXPECT_TRUE(InputScript::Load(dataDir / "missing.txt").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(InputTest, OrthographicCameraConvertsBetweenScreenAndWorld) {
    Screen::SetSize(540, 960);
    SceneObject& o = SceneObject::Create("Main Camera");
    o.SetTag("MainCamera");
    o.GetTransform().SetPosition({2.0f, 10.0f, -10.0f});
    auto& camera = o.AddComponent<Camera>();
    // The size is half the visible height. The width follows from the screen's shape: 16 × 540 /
    // 960 = 9 units, which makes 60 pixels per unit.
    camera.SetOrthographicSize(8.0f);  // 16 units tall, 9 wide
    ASSERT_EQ(Camera::Main(), &camera);

    struct Case {
        Vector3 screen;
        Vector2 world;
    };
    // Screen 0,0 is the lower left corner, at 2 - 4.5 = -2.5 and 10 - 8 = 2 in the world. For
    // 135,720, a quarter across and three quarters up, that gives -2.5 + 2.25 = -0.25 and 2 + 12 =
    // 14.
    const Case cases[] = {{{270, 480, 0}, {2.0f, 10.0f}},
                          {{0, 0, 0}, {-2.5f, 2.0f}},
                          {{540, 960, 0}, {6.5f, 18.0f}},
                          {{135, 720, 0}, {-0.25f, 14.0f}}};
    for (const auto& c : cases) {
        const Vector3 w = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        const Vector3 back = camera.WorldToScreenPoint(w);
        // The tolerance is wider than in the world check because an error of 1e-4 units is already
        // 0.006 pixels.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
    // Viewport coordinates run from 0 to 1 across the screen: the point is in the middle
    // horizontally and at the top edge, 8 units above the camera. The z is its distance in front
    // of the camera, 0 - (-10) = 10.
    const Vector3 v = camera.WorldToViewportPoint({2.0f, 18.0f, 0.0f});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 1.0f, 1e-5f);
    EXPECT_NEAR(v.z, 10.0f, 1e-5f);

    o.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace

namespace {

using Engine::Camera;
using Engine::SceneObject;

// The main camera follows enabling, activity, tags and destroys, and with several candidates the
// scene's order decides.
TEST_F(InputTest, MainCameraIsTheFirstActiveEnabledTaggedCameraInSceneOrder) {
    EXPECT_EQ(Camera::Main(), nullptr);
    SceneObject& first = SceneObject::Create("first");
    auto& a = first.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr) << "untagged";
    first.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &a) << "tagged after it was enabled";

    SceneObject& second = SceneObject::Create("second");
    second.SetTag("MainCamera");
    auto& b = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &a) << "two candidates: the first in the scene";
    // Moves the first object behind the second, so scene order and enabling order now disagree.
    first.GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(Camera::Main(), &b) << "the scene's order, not the order they were enabled";
    b.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &a);
    first.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    b.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &b);
    // The object is only marked here, and the lookup must skip it at once. The other camera's
    // object is inactive, so nothing can take its place.
    Engine::Destroy(&second);
    EXPECT_EQ(Camera::Main(), nullptr) << "destroy-marked";
    first.SetActive(true);
    runtime->RunFrames(1);
    EXPECT_EQ(Camera::Main(), &a);
    // No frame is needed this time: the camera must be out of the lookup when the call returns.
    Engine::DestroyImmediate(&first);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
