/*
 * Plays the clips of AudioSource objects on SDL_mixer channels. Open takes the audio subsystem,
 * the mixer and the output role in that order, and the destructor gives them back in reverse.
 * Start gets a decoded chunk from the cache, picks a channel and records its owner; Stop,
 * VolumeChanged and the queries then find a source's channels by scanning that owner table. An
 * entry stays after its sound ends by itself, so the table alone does not tell what is sounding.
 */
#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

namespace Engine {

namespace {

// Small enough that a click is heard within a frame or so of its tap.
constexpr int kChunkFrames = 1024;

// Mute wins over volume, and the product is clamped before it is scaled to the mixer's 0 to 128:
// volume 0.5 with scale 0.5 gives 0.25, so 32.
int MixerVolume(const AudioSource& source, float scale) {
    const float level = source.Mute() ? 0.0f : std::clamp(source.Volume() * scale, 0.0f, 1.0f);
    return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(Runtime& runtime) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("sound: no audio device, the game plays silently (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        Log::Warning(std::string("sound: the audio device cannot open, the game plays silently (") + Mix_GetError() +
                     ")");
        // No device object exists yet whose destructor would do it, so the audio subsystem is
        // released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerDevice> device(new MixerDevice());
    MixerDevice* self = device.get();
    device->_pause = runtime.Paused().Subscribe([self](bool paused) {
        self->_paused = paused;
        if (paused) Mix_Pause(-1);
        else Mix_Resume(-1);
    });
    AudioSource::SetOutput(self);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("sound: the audio device is open (") + (driver ? driver : "?") + ", " +
              std::to_string(kRate) + " Hz)");
    return device;
}

MixerDevice::~MixerDevice() {
    if (AudioSource::Output() == this) AudioSource::SetOutput(nullptr);
    // Channels stop before the chunks they read from are freed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void* MixerDevice::Chunk(const AudioClip& clip) {
    if (clip.file.empty()) return nullptr;
    const std::string key = clip.file.string();
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    // A file that cannot be decoded is told once, then stays silent.
    if (!chunk) Log::Warning("sound: cannot decode '" + key + "' (" + Mix_GetError() + ")");
    // A null is stored too, so a file that failed is neither loaded nor warned about again.
    _chunks.emplace(key, chunk);
    return chunk;
}

void MixerDevice::Halt(int channel) {
    Mix_HaltChannel(channel);
    _owners[static_cast<std::size_t>(channel)] = Owner{};
}

void MixerDevice::Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool loop, bool oneShot) {
    auto* chunk = static_cast<Mix_Chunk*>(Chunk(clip));
    if (!chunk) return;
    // A new main clip replaces the source's earlier one and leaves its one-shots sounding. A clip
    // that cannot be decoded has returned above, so the earlier one then plays on.
    if (!oneShot) Stop(source, false);
    // Mix_Playing also counts paused channels, so a sound held by the pause keeps its channel.
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel)) ++channel;
    if (channel == kChannels) return;  // every channel busy: this sound is dropped
    const Owner owner{&source, oneShot ? volumeScale : 1.0f, !oneShot};
    _owners[static_cast<std::size_t>(channel)] = owner;
    // The volume first: a channel keeps the last one it had, and the mixer may run in between.
    Mix_Volume(channel, MixerVolume(source, owner.scale));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        _owners[static_cast<std::size_t>(channel)] = Owner{};
        return;
    }
    // A newly played channel runs even while the others are paused, so it is paused by itself; the
    // resume of all channels wakes it.
    if (_paused) Mix_Pause(channel);
}

void MixerDevice::Stop(const AudioSource& source, bool oneShots) {
    for (int c = 0; c < kChannels; ++c) {
        const Owner& owner = _owners[static_cast<std::size_t>(c)];
        if (owner.source == &source && (owner.main || oneShots)) Halt(c);
    }
}

void MixerDevice::VolumeChanged(const AudioSource& source) {
    for (int c = 0; c < kChannels; ++c) {
        const Owner& owner = _owners[static_cast<std::size_t>(c)];
        if (owner.source == &source) Mix_Volume(c, MixerVolume(source, owner.scale));
    }
}

int MixerDevice::Sounding(const AudioSource* source) const {
    int n = 0;
    for (int c = 0; c < kChannels; ++c) {
        const Owner& owner = _owners[static_cast<std::size_t>(c)];
        // Mix_Playing weeds out entries left behind by finished sounds.
        if (owner.source && (!source || owner.source == source) && Mix_Playing(c)) ++n;
    }
    return n;
}

float MixerDevice::MainVolume(const AudioSource& source) const {
    for (int c = 0; c < kChannels; ++c) {
        const Owner& owner = _owners[static_cast<std::size_t>(c)];
        if (owner.source == &source && owner.main && Mix_Playing(c))
            return static_cast<float>(Mix_Volume(c, -1)) / MIX_MAX_VOLUME;
    }
    return -1.0f;
}

}  // namespace Engine
