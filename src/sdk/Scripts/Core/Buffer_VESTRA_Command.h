#pragma once

#include <cstdint>
#include <vector>

namespace VESTRA::Core {

/// The SDK root's record of ad commands: one entry per gate decision past the placement test and
/// per rewarded availability check. Nothing removes entries.
class Buffer_VESTRA_Command {
public:
    enum class Element : int { Unknown = 0, ShowInterstitial = 1, ShowRewarded = 2, LevelEvent = 3 };

    struct Element_VESTRA_Command_Buffer {
        Element Command = Element::Unknown;
        /// UTC ticks.
        std::int64_t Time = 0;
    };

    void OnShowInterstitial() { Append(Element::ShowInterstitial); }
    void OnShowRewarded() { Append(Element::ShowRewarded); }
    void OnLevelEvent() { Append(Element::LevelEvent); }
    /// The command with the latest time (the first appended among equal times); Unknown when empty.
    Element GetLastCommand() const;
    const std::vector<Element_VESTRA_Command_Buffer>& Commands() const { return _commands; }

private:
    void Append(Element command);

    std::vector<Element_VESTRA_Command_Buffer> _commands;
};

}  // namespace VESTRA::Core
