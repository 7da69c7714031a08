#pragma once

namespace Engine {

class PreferenceStore;

/// When the preference store's unsaved changes reach the disk besides the explicit saves: at
/// the latest kDelaySeconds after the frame that made them (of game time or of real time,
/// whichever passes first, so a stopped time scale delays nothing), and at once on pause and on
/// focus loss. A frame without unsaved changes writes nothing. After a failed write the schedule
/// leaves the retry to the next explicit save, so a full disk is not written (and logged) every
/// frame. The runtime owns one for its store. Main thread only.
class PreferenceFlush {
public:
    /// Seconds an unsaved change may wait.
    static constexpr double kDelaySeconds = 1.0;

    explicit PreferenceFlush(PreferenceStore& store) : _store(store) {}

    /// Once per frame, after the frame's work, with the frame's game and real (unscaled) time.
    /// True when it wrote.
    bool EndOfFrame(double gameTime, double realTime);
    /// Writes the unsaved changes now (pause, focus loss). False when the write failed.
    bool Now();

private:
    PreferenceStore& _store;
    bool _waiting = false;
    double _sinceGameTime = 0.0;
    double _sinceRealTime = 0.0;
};

}  // namespace Engine
