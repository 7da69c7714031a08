/*
 * Defines the vocabulary of the opt-in popup's settings: where it may show, how often, and with
 * which extras, together with the strings that stand for them in a configuration. The enumerators
 * carry explicit consecutive numbers because the lookup tables in the source file are indexed by
 * them. TextOf and ExtraOf are inverses of each other over the listed extras, whereas NameOf
 * produces the enumerator's own spelling for output. Adding a value therefore means extending the
 * enumeration and its table together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VESTRA::UI::IDFAOptin {

/// Where the test's popup may show.
enum class OptinPlace : std::int32_t {
    // The numbers start at 0 and have no gaps, since NameOf uses them as positions in its table. A
    // place inserted in the middle would shift the names of those after it unless the table gets
    // its entry at the same position.
    Off = 0,
    SessionStart = 1,
    Level1 = 2,
    Level2 = 3,
    FirstWin = 4,
    DebugPanel = 5,
    SRDebugger = 6,
    Banner = 7,
    Custom = 8,
    SecondLevelInSession = 9,
};

/// How often the test's popup may show (configured as text, see Constants_IDFA_Optin).
enum class Occurence : std::int32_t { EveryTime = 0, Once = 1, EveryLevel5 = 2, EveryLevel3 = 3, EvenNo = 4 };

/// The decorations and behaviours a popup configuration can ask for.
enum class Extras : std::int32_t {
    // The position in the text table equals this number: Hand is 11, so TextOf(Hand) reads entry
    // 11 and yields "hand_gif".
    FullSubliminalColors = 0,
    FullSubliminalColorsNoTransparency = 1,
    SubliminalBackground = 2,
    SubliminalBackgroundFull = 3,
    ArrowsLeftRight = 4,
    EmojiButtons = 5,
    ButtonWideSubliminalColors = 6,
    HighlightedYes = 7,
    XButton = 8,
    MoreInfoTransition = 9,
    Stylized = 10,
    Hand = 11,
    DisabledNo = 12,
    PlayIconNextToYes = 13,
    Multiple = 14,
    MultipleQuestion = 15,
    MultipleQuestionSingleChoice = 16,
    ConfettiParticle = 17,
    HappyFaceParticle = 18,
    SadFaceParticle = 19,
    HappyThumbsUp = 20,
    ReversedButtons = 21,
    AggressiveOptin = 22,
    DiamondIcon = 23,
    ProgressAmount = 24,
    KillProgress = 25,
    YoutubeIcon = 26,
    TapCount = 27,
    MultipleEndless = 28,
    MultipleSwitch = 29,
    WarningIcon = 30,
    GamesIcon = 31,
    VerticalNativeButtons = 32,
};

// One more than the last value, 32, and the size of the text table. Raising it without adding a
// text would leave a null entry at the end, which ExtraOf would then compare against; adding a
// text without raising it does not compile.
inline constexpr int kExtrasCount = 33;

/// The configuration names of the extras and occurrences.
struct Constants_IDFA_Optin {
    static constexpr const char* FullSubliminalColors = "full_subliminal_colors";
    static constexpr const char* FullSubliminalColorsNoTransparency = "full_subliminal_colors_no_transparency";
    // The texts don't always mirror the identifiers: here the words are swapped, so a text must be
    // looked up in this list and cannot be derived from the enumerator.
    static constexpr const char* SubliminalBackground = "background_subliminal";
    static constexpr const char* SubliminalBackgroundFull = "background_subliminal_full";
    static constexpr const char* ArrowsLeftRight = "arrows_left_right";
    static constexpr const char* EmojiButtons = "emoji";
    // The text says "small" where the identifier says "Wide"; ExtraOf goes by the text alone.
    static constexpr const char* ButtonWideSubliminalColors = "small_subliminal_colors";
    static constexpr const char* HighlightedYes = "highlighted_yes";
    static constexpr const char* XButton = "x_button";
    static constexpr const char* MoreInfoTransition = "more_info_transition";
    static constexpr const char* Stylized = "stylized";
    static constexpr const char* Hand = "hand_gif";
    static constexpr const char* DisabledNo = "disabled_no";
    static constexpr const char* PlayIconNextToYes = "play_icon_next_to_yes";
    static constexpr const char* Multiple = "multiple";
    static constexpr const char* MultipleQuestion = "question_multiple";
    static constexpr const char* MultipleQuestionSingleChoice = "question_multiple_single_button";
    static constexpr const char* ConfettiParticle = "confetti_particle";
    static constexpr const char* HappyFaceParticle = "happy_face_particle";
    static constexpr const char* SadFaceParticle = "sad_face_particle";
    static constexpr const char* HappyThumbsUp = "happy_thumbsup_face";
    static constexpr const char* ReversedButtons = "reversed_options";
    static constexpr const char* AggressiveOptin = "aggressive_optin";
    static constexpr const char* DiamondIcon = "diamond_icon";
    static constexpr const char* ProgressAmount = "progress_amount";
    static constexpr const char* KillProgress = "kill_progress";
    static constexpr const char* YoutubeIcon = "youtube_icon";
    static constexpr const char* TapCount = "tap_count";
    static constexpr const char* MultipleEndless = "endless_multiple";
    static constexpr const char* MultipleSwitch = "multiple_switch";
    static constexpr const char* WarningIcon = "warning_icon";
    static constexpr const char* GamesIcon = "games_icon";
    static constexpr const char* VerticalNativeButtons = "vertical_native_buttons";

    /// The configuration name of an extra.
    static const char* TextOf(Extras extra);
    /// The extra a configuration name stands for; none for a name outside the table.
    static std::optional<Extras> ExtraOf(std::string_view text);
    /// The occurrence a configuration name stands for; none for a name outside the table.
    static std::optional<Occurence> OccurenceOf(std::string_view text);
};

/// The enumeration names, as logs and events show them.
std::string NameOf(OptinPlace place);
// The result is not accepted by OccurenceOf: EveryLevel5 prints as "EveryLevel5", but its
// configuration text is "every_level_until_5".
std::string NameOf(Occurence occurence);

}  // namespace VESTRA::UI::IDFAOptin
