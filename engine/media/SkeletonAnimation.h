#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {

/// One animation playing on one track of a skeleton.
struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    bool loop = false;
    float duration = 0.0f;
    /// Seconds since it started (loops included).
    float trackTime = 0.0f;
    /// Completed runs so far.
    int completions = 0;
    bool IsComplete() const { return completions > 0; }
};

/// A skeletal animation model: animations by name and duration, tracks that each play one of
/// them, looping or once, and a Complete event at the end of every run. Advances every frame in
/// game time times `TimeScale`. A non-looping track holds its last pose after completing.
class SkeletonAnimation : public Clonable<SkeletonAnimation> {
public:
    SkeletonAnimation() = default;

    /// Declares an animation of the skeleton.
    void AddAnimation(const std::string& name, float duration);
    bool HasAnimation(const std::string& name) const { return _animations.count(name) != 0; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    /// Replaces what the track plays. An unknown name logs an error and returns null.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& name, bool loop);
    /// The entry playing on a track, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    /// Raised with the entry each time a run of it ends.
    Event<TrackEntry&>& Complete() { return _complete; }
    /// Advances every track by `seconds` (before the time scale).
    void Advance(float seconds);

protected:
    void Update() override;

private:
    std::map<std::string, float> _animations;
    float _timeScale = 1.0f;
    std::map<int, std::shared_ptr<TrackEntry>> _tracks;
    Event<TrackEntry&> _complete;

    VORN_SCENE_FIELDS(_animations, _timeScale)
};

}  // namespace Engine
