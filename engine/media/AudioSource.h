#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioOutput.h"

namespace Engine {

/// A sound player: one clip that plays (looping or once) and any number of one-shots over it.
/// Without a clip it stays silent. Playing follows game time, like the engine's audio.
/// Every start of a sound is written to a process-wide log that tests read, and goes on to the
/// audio output when one is set (the window's device): a headless run records what would play.
class AudioSource : public Clonable<AudioSource> {
public:
    /// One started sound, as the log keeps it.
    struct Played {
        std::string source;  // the object's name
        std::string clip;
        float volume = 1.0f;
        bool oneShot = false;
        bool loop = false;
        std::int64_t frame = 0;  // Time::FrameCount() when it started
        double time = 0.0;       // Time::UnscaledTime() then
    };

    AudioSource() = default;

    const AudioClipPtr& Clip() const { return _clip; }
    /// Stops what the source plays.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return _volume; }
    /// Clamped to [0, 1].
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    /// Plays the clip from its start; nothing without a clip.
    void Play();
    /// Plays `clip` once at Volume × `volumeScale` without stopping the main clip.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    /// Stops the main clip and every one-shot.
    void Stop();
    /// The main clip or a one-shot is sounding.
    bool IsPlaying() const { return _playing || !_oneShots.empty(); }
    /// Seconds into the main clip.
    float Time() const { return _time; }

    static const std::vector<Played>& PlayLog();
    static void ClearPlayLog();
    /// Where started sounds are heard; null (the default) plays them nowhere.
    static void SetOutput(AudioOutput* output);
    static AudioOutput* Output();

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void Record(const AudioClip& clip, float volume, bool oneShot, bool loop);

    AudioClipPtr _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playing = false;
    float _time = 0.0f;
    std::vector<float> _oneShots;  // seconds left of each

    VORN_SCENE_FIELDS(_clip, _volume, _loop, _mute)
};

}  // namespace Engine
