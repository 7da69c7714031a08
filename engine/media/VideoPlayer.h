#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A video player model: a source (a URL, or a file path), prepare, play, pause, stop, loop and the
/// end-of-video event. Nothing is decoded: the length is whatever the owner says (SetLength), and
/// a file source must exist to prepare. Preparing completes in the next frame; time follows the
/// frame's game time.
class VideoPlayer : public Clonable<VideoPlayer> {
public:
    enum class Source { Url, File };
    /// Length assumed until the owner sets one.
    static constexpr float kDefaultLengthSeconds = 5.0f;

    VideoPlayer() = default;

    Source GetSource() const { return _source; }
    const std::string& Url() const { return _url; }
    /// Sets a URL (http, https or file) and forgets any preparation.
    void SetUrl(std::string url);
    /// Sets a local file and forgets any preparation.
    void SetFile(std::string path);
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    float Length() const { return _length; }
    void SetLength(float seconds) { _length = seconds > 0.0f ? seconds : 0.0f; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

    /// Starts preparing; PrepareCompleted or ErrorReceived follows in the next frame.
    void Prepare();
    bool IsPrepared() const { return _prepared; }
    /// Prepares first when needed, then plays from the current time.
    void Play();
    void Pause();
    /// Back to the start, not playing, not prepared.
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _prepared && !_playing && _time > 0.0f; }
    float Time() const { return _time; }

    /// The picture the video plays into, named after its source; null until prepared.
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }

    Event<VideoPlayer&>& PrepareCompleted() { return _prepareCompleted; }
    /// Raised each time playback begins (from the start or after a pause).
    Event<VideoPlayer&>& Started() { return _started; }
    /// Raised at the end of the video (every time round when looping).
    Event<VideoPlayer&>& LoopPointReached() { return _loopPointReached; }
    Event<VideoPlayer&, const std::string&>& ErrorReceived() { return _errorReceived; }

protected:
    void Awake() override;
    void Update() override;

private:
    void FinishPreparing();
    void BeginPlaying();

    Source _source = Source::Url;
    std::string _url;
    bool _loop = false;
    float _length = kDefaultLengthSeconds;
    bool _playOnAwake = false;
    bool _preparing = false;
    bool _prepared = false;
    bool _playing = false;
    bool _playWhenPrepared = false;
    float _time = 0.0f;
    Event<VideoPlayer&> _prepareCompleted;
    Event<VideoPlayer&> _loopPointReached;
    Event<VideoPlayer&, const std::string&> _errorReceived;
    Event<VideoPlayer&> _started;
    std::shared_ptr<const Texture> _texture;

    VORN_SCENE_FIELDS(_source, _url, _loop, _length, _playOnAwake)
};

}  // namespace Engine
