#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/media/AudioOutput.h"

namespace Engine {

class Runtime;

/// The window's sound on SDL2_mixer: while open, the AudioOutput of every AudioSource. Each file
/// is decoded once and kept. A sound takes a free mixer channel (with none free it is dropped);
/// a source's main clip and each of its one-shots hold one, and follow the source's volume and
/// mute. The game's pause (the window minimised or out of focus) pauses every channel.
/// Main thread only; one at a time.
class MixerDevice : public AudioOutput {
public:
    static constexpr int kChannels = 16;
    static constexpr int kRate = 44100;

    /// Opens the system's audio device and becomes the audio output; null with a logged warning
    /// when there is none (the game then plays silently, its play log still kept).
    static std::unique_ptr<MixerDevice> Open(Runtime& runtime);
    ~MixerDevice() override;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    void Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool loop, bool oneShot) override;
    void Stop(const AudioSource& source, bool oneShots) override;
    void VolumeChanged(const AudioSource& source) override;

    /// Channels sounding now for `source`, or for every source when null.
    int Sounding(const AudioSource* source = nullptr) const;
    /// The mixer volume in [0, 1] of the main clip `source` plays; -1 when it plays none.
    float MainVolume(const AudioSource& source) const;
    /// Whether the channels are paused.
    bool IsPaused() const { return _paused; }

private:
    MixerDevice() = default;
    void* Chunk(const AudioClip& clip);  // Mix_Chunk, null when the file cannot be decoded
    void Halt(int channel);

    struct Owner {
        const AudioSource* source = nullptr;
        float scale = 1.0f;
        bool main = false;
    };
    std::array<Owner, kChannels> _owners{};
    std::unordered_map<std::string, void*> _chunks;
    Subscription _pause;
    bool _paused = false;
};

}  // namespace Engine
