/*
 * Models playback by counting time: the main clip as seconds elapsed, one-shots as seconds left.
 * Starting a sound writes the log first and then tells the output if one is set, so the log fills
 * the same way without a device. Log and output are process-wide and shared by the sources. Update
 * changes only the model; a clip that runs out there sends the output nothing.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/Time.h"

namespace Engine {

namespace {
std::vector<AudioSource::Played>& Log() {
    static std::vector<AudioSource::Played> log;
    return log;
}

// Not owned: whoever sets an output must unset it before destroying it.
AudioOutput*& CurrentOutput() {
    static AudioOutput* output = nullptr;
    return output;
}
}  // namespace

const std::vector<AudioSource::Played>& AudioSource::PlayLog() { return Log(); }
void AudioSource::ClearPlayLog() { Log().clear(); }
void AudioSource::SetOutput(AudioOutput* output) { CurrentOutput() = output; }
AudioOutput* AudioSource::Output() { return CurrentOutput(); }

void AudioSource::Record(const AudioClip& clip, float volume, bool oneShot, bool loop) {
    Log().push_back({Name(), clip.name, volume, oneShot, loop, Time::FrameCount(), Time::UnscaledTime()});
}

void AudioSource::SetClip(AudioClipPtr clip) {
    _clip = std::move(clip);
    if (AudioOutput* out = Output()) out->Stop(*this, false);
    _playing = false;
    _time = 0.0f;
}

void AudioSource::SetVolume(float volume) {
    const float clamped = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    if (clamped == _volume) return;
    _volume = clamped;
    if (AudioOutput* out = Output()) out->VolumeChanged(*this);
}

void AudioSource::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    if (AudioOutput* out = Output()) out->VolumeChanged(*this);
}

void AudioSource::Play() {
    if (!_clip) return;
    _playing = true;
    _time = 0.0f;
    Record(*_clip, _volume, false, _loop);
    if (AudioOutput* out = Output()) out->Start(*this, *_clip, 1.0f, _loop, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    _oneShots.push_back(clip->length);
    // The log gets the product, such as 0.5 × 0.5 = 0.25, while the output gets the bare scale
    // because it applies the source's volume itself.
    Record(*clip, _volume * volumeScale, true, false);
    if (AudioOutput* out = Output()) out->Start(*this, *clip, volumeScale, false, true);
}

void AudioSource::Stop() {
    // Told even when the model thinks all ended: the device counts in real time, the model in game time.
    if (AudioOutput* out = Output()) out->Stop(*this, true);
    _playing = false;
    _time = 0.0f;
    _oneShots.clear();
}

void AudioSource::Update() {
    auto dt = static_cast<float>(Time::DeltaTime());
    for (float& left : _oneShots) left -= dt;
    std::erase_if(_oneShots, [](float left) { return left <= 0.0f; });
    if (!_playing || !_clip) return;
    _time += dt;
    if (_time < _clip->length) return;
    // An overshoot carries into the next run: 2.2 in a 2 second clip becomes 0.2. A zero length
    // would never leave the inner loop, so it ends like a clip that plays once.
    if (_loop && _clip->length > 0.0f) {
        while (_time >= _clip->length) _time -= _clip->length;
    } else {
        _playing = false;
        _time = 0.0f;
    }
}

}  // namespace Engine
