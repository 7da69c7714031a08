#include "engine/media/AudioSource.h"

#include "engine/core/Time.h"

namespace Engine {

namespace {
std::vector<AudioSource::Played>& Log() {
    static std::vector<AudioSource::Played> log;
    return log;
}
}  // namespace

const std::vector<AudioSource::Played>& AudioSource::PlayLog() { return Log(); }
void AudioSource::ClearPlayLog() { Log().clear(); }

void AudioSource::SetClip(AudioClipPtr clip) {
    _clip = std::move(clip);
    _playing = false;
    _time = 0.0f;
}

void AudioSource::SetVolume(float volume) { _volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }

void AudioSource::Play() {
    if (!_clip) return;
    _playing = true;
    _time = 0.0f;
    Log().push_back({Name(), _clip->name, _volume, false, _loop});
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    _oneShots.push_back(clip->length);
    Log().push_back({Name(), clip->name, _volume * volumeScale, true, false});
}

void AudioSource::Stop() {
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
    if (_loop && _clip->length > 0.0f) {
        while (_time >= _clip->length) _time -= _clip->length;
    } else {
        _playing = false;
        _time = 0.0f;
    }
}

}  // namespace Engine
