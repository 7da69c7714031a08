/*
 * Plays named animations on numbered tracks by counting time alone. A name must be added before
 * SetAnimation finds it; the entry then copies the duration, so adding the name again affects
 * later entries only. In a frame, Update passes game time to Advance, which moves the entries on
 * and reports completed runs through _complete.
 */
#include "engine/media/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void SkeletonAnimation::AddAnimation(const std::string& name, float duration) {
    _animations[name] = duration > 0.0f ? duration : 0.0f;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int trackIndex, const std::string& name, bool loop) {
    auto it = _animations.find(name);
    if (it == _animations.end()) {
        Log::Error("SkeletonAnimation on '" + Name() + "' has no animation '" + name + "'");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animationName = name;
    entry->loop = loop;
    entry->duration = it->second;
    _tracks[trackIndex] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int trackIndex) const {
    auto it = _tracks.find(trackIndex);
    return it == _tracks.end() ? nullptr : it->second;
}

void SkeletonAnimation::ClearTrack(int trackIndex) { _tracks.erase(trackIndex); }
void SkeletonAnimation::ClearTracks() { _tracks.clear(); }

void SkeletonAnimation::Advance(float seconds) {
    float dt = seconds * _timeScale;
    if (dt <= 0.0f) return;
    // A copy: a completion handler may replace tracks.
    auto tracks = _tracks;
    for (auto& [index, entry] : tracks) {
        if (!entry->loop && entry->IsComplete()) continue;
        entry->trackTime += dt;
        // Without a length the loop below would never end for a looping entry, so this reports one
        // completion per call.
        if (entry->duration <= 0.0f) {
            ++entry->completions;
            _complete.Invoke(*entry);
            continue;
        }
        // trackTime is not wrapped: for a looping entry of duration 2, going from 1.5 to 4.5
        // completes the runs ending at 2 and 4, and the next waits for 6.
        while (entry->trackTime >= entry->duration * static_cast<float>(entry->completions + 1)) {
            ++entry->completions;
            _complete.Invoke(*entry);
            if (!entry->loop) break;
        }
    }
}

void SkeletonAnimation::Update() { Advance(static_cast<float>(Time::DeltaTime())); }

}  // namespace Engine
