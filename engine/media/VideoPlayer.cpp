/*
 * Steps a video clock from a source through preparing to playing and reports each stage by events.
 * On an unprepared player, Prepare and Play only raise flags; the next Update finishes preparing
 * and begins playback if Play asked for it, and later Updates add frame time until the length is
 * reached. Stop, which both source setters run first, drops the preparation, the texture and the
 * position.
 */
#include "engine/media/VideoPlayer.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void VideoPlayer::SetUrl(std::string url) {
    Stop();
    _source = Source::Url;
    _url = std::move(url);
}

void VideoPlayer::SetFile(std::string path) {
    Stop();
    _source = Source::File;
    _url = std::move(path);
}

void VideoPlayer::Awake() {
    if (_playOnAwake) Play();
}

void VideoPlayer::Prepare() {
    if (_prepared || _preparing) return;
    _preparing = true;
}

void VideoPlayer::FinishPreparing() {
    _preparing = false;
    std::string error;
    if (_url.empty()) {
        error = "no video source set";
    } else if (_source == Source::File || _url.rfind("file://", 0) == 0) {
        // A file URL loses its seven-character prefix before the check; other URLs skip the check.
        std::string path = _source == Source::File ? _url : _url.substr(7);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) error = "video file not found: " + path;
    }
    if (!error.empty()) {
        Log::Warning("VideoPlayer on '" + Name() + "': " + error);
        _playWhenPrepared = false;
        _errorReceived.Invoke(*this, error);
        return;
    }
    _prepared = true;
    _texture =
        std::make_shared<const Texture>(Texture{"video " + std::filesystem::path(_url).filename().string(), 0, 0});
    _prepareCompleted.Invoke(*this);
    // Read after the event, so a listener that calls Pause or Stop there keeps playback from
    // starting.
    if (_playWhenPrepared) {
        _playWhenPrepared = false;
        BeginPlaying();
    }
}

void VideoPlayer::BeginPlaying() {
    if (_playing) return;
    _playing = true;
    _started.Invoke(*this);
}

void VideoPlayer::Play() {
    // Played to its end: start over.
    if (_time >= _length) _time = 0.0f;
    if (_prepared) {
        BeginPlaying();
        return;
    }
    _playWhenPrepared = true;
    Prepare();
}

void VideoPlayer::Pause() {
    _playing = false;
    _playWhenPrepared = false;
}

void VideoPlayer::Stop() {
    _playing = false;
    _prepared = false;
    _texture.reset();
    _preparing = false;
    _playWhenPrepared = false;
    _time = 0.0f;
}

void VideoPlayer::Update() {
    if (_preparing) {
        FinishPreparing();
        return;
    }
    if (!_playing) return;
    _time += static_cast<float>(Time::DeltaTime());
    if (_time < _length) return;
    // With length 5, a time of 12 wraps to 2, and the event is still raised once.
    if (_loop && _length > 0.0f) {
        while (_time >= _length) _time -= _length;
    } else {
        _time = _length;
        _playing = false;
    }
    _loopPointReached.Invoke(*this);
}

}  // namespace Engine
