#pragma once

namespace Engine {

class AudioSource;
struct AudioClip;

/// Where the sounds that audio sources start are heard: the window's audio device. Without one
/// (a headless run) nothing sounds, and AudioSource's play log still records what would have.
/// Sources are told apart by address; an output never keeps one past its Stop.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// `source` starts `clip`: as its main clip, which replaces the main clip it played, or as a
    /// one-shot over it at `volumeScale` × the source's volume.
    virtual void Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool loop,
                       bool oneShot) = 0;
    /// Stops the main clip of `source`, and its one-shots too when `oneShots`.
    virtual void Stop(const AudioSource& source, bool oneShots) = 0;
    /// The volume or mute of `source` changed; what it plays follows at once.
    virtual void VolumeChanged(const AudioSource& source) = 0;
};

}  // namespace Engine
