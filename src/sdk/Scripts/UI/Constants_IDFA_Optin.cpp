/*
 * Translates popup settings between enumeration values and text: extras both ways, occurrences
 * from configuration text to value, and places and occurrences to their enumeration names. All of
 * it rests on constant arrays whose index is the enumeration's number, so their order must follow
 * the enumerators in the header. Parsing scans an array from the front and gives an empty optional
 * when nothing matches; printing indexes straight in.
 */
#include "sdk/Scripts/UI/Constants_IDFA_Optin.h"

#include <array>

namespace VESTRA::UI::IDFAOptin {

namespace {

using C = Constants_IDFA_Optin;

// In value order: the index is the enumeration's value.
constexpr std::array<const char*, kExtrasCount> kExtraTexts{
    C::FullSubliminalColors,
    C::FullSubliminalColorsNoTransparency,
    C::SubliminalBackground,
    C::SubliminalBackgroundFull,
    C::ArrowsLeftRight,
    C::EmojiButtons,
    C::ButtonWideSubliminalColors,
    C::HighlightedYes,
    C::XButton,
    C::MoreInfoTransition,
    C::Stylized,
    C::Hand,
    C::DisabledNo,
    C::PlayIconNextToYes,
    C::Multiple,
    C::MultipleQuestion,
    C::MultipleQuestionSingleChoice,
    C::ConfettiParticle,
    C::HappyFaceParticle,
    C::SadFaceParticle,
    C::HappyThumbsUp,
    C::ReversedButtons,
    C::AggressiveOptin,
    C::DiamondIcon,
    C::ProgressAmount,
    C::KillProgress,
    C::YoutubeIcon,
    C::TapCount,
    C::MultipleEndless,
    C::MultipleSwitch,
    C::WarningIcon,
    C::GamesIcon,
    C::VerticalNativeButtons,
};

// These are the texts a configuration holds, while kOccurenceNames below serves output only. The
// text "every_level_until_3" sits at index 3 and so parses to EveryLevel3.
constexpr std::array<const char*, 5> kOccurenceTexts{"every_time", "once", "every_level_until_5", "every_level_until_3",
                                                     "even_no"};
constexpr std::array<const char*, 5> kOccurenceNames{"EveryTime", "Once", "EveryLevel5", "EveryLevel3", "EvenNo"};
constexpr std::array<const char*, 10> kPlaceNames{"Off",      "SessionStart",        "Level1",     "Level2",
                                                  "FirstWin", "DebugPanel",          "SRDebugger", "Banner",
                                                  "Custom",   "SecondLevelInSession"};

}  // namespace

// A value outside the table makes at() throw std::out_of_range, unlike NameOf, which falls back to
// a number.
const char* Constants_IDFA_Optin::TextOf(Extras extra) { return kExtraTexts.at(static_cast<std::size_t>(extra)); }

std::optional<Extras> Constants_IDFA_Optin::ExtraOf(std::string_view text) {
    // The comparison is exact and case-sensitive: "emoji" matches at index 5 and gives
    // EmojiButtons, while "Emoji" runs through the whole table and gives nothing.
    for (std::size_t i = 0; i < kExtraTexts.size(); ++i)
        if (text == kExtraTexts[i]) return static_cast<Extras>(i);
    return std::nullopt;
}

std::optional<Occurence> Constants_IDFA_Optin::OccurenceOf(std::string_view text) {
    for (std::size_t i = 0; i < kOccurenceTexts.size(); ++i)
        if (text == kOccurenceTexts[i]) return static_cast<Occurence>(i);
    return std::nullopt;
}

std::string NameOf(OptinPlace place) {
    // A negative value wraps to a huge index here, so the one upper bound check below catches it
    // as well: -1 comes out as "-1".
    const auto i = static_cast<std::size_t>(place);
    // A value outside the enumeration reads as its number, as an unnamed value prints.
    return i < kPlaceNames.size() ? kPlaceNames[i] : std::to_string(static_cast<int>(place));
}

std::string NameOf(Occurence occurence) {
    const auto i = static_cast<std::size_t>(occurence);
    return i < kOccurenceNames.size() ? kOccurenceNames[i] : std::to_string(static_cast<int>(occurence));
}

}  // namespace VESTRA::UI::IDFAOptin
