#pragma once

#include <cstdint>
#include <string>

namespace Vorn::Infrastructure {

/// What a player would see and have at this moment of the process: the screen that is up, the
/// run's score and the best, gold and the runs played. The executable prints it when it ends;
/// played-session tests read the screen through it. Main thread.
struct Report_Session {
    /// The screen in front: "loading" (the loading scene), "tutorial" (one plays over everything),
    /// a popup ("level ready", "prop picker",
    /// "prop purchase", "loading cover", "purchase cover", "shop" over a run, "purchase result"),
    /// "rate us", "settings", a league screen ("league", "league gift", "new league", "leagues"),
    /// "reward panel", "continue offer", "gift", "chapter unlock", "premium", "run" (the head-up
    /// display), or the tab of the main screen ("menu", "shop", "skins"); "none" when nothing is up.
    std::string screen;
    std::int32_t score = 0;
    std::int32_t best = 0;
    std::int32_t gold = 0;
    int runsPlayed = 0;

    /// Reads the live scene and the saved values.
    static Report_Session Read();
    /// The screen in front, as `screen` names it.
    static std::string ScreenUp();
    /// "screen menu; score 0, best 120; gold 40; runs played 2".
    std::string Line() const;
};

}  // namespace Vorn::Infrastructure
