#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

namespace Vorn::Controllers {

/// The game scene's one player of music and sound effects: a music source and an effects source,
/// clips loaded by name from "Audio/" on first use and cached. The saved flag "sound_status"
/// (1 on, -1 off, absent on) gates every sound. Main thread only.
class Controller_Sound : public Engine::Clonable<Controller_Sound> {
public:
    static constexpr const char* SoundPrefKey = "sound_status";
    static constexpr const char* clipPath = "Audio/";
    /// Seconds of the music volume fade when sound is switched.
    static constexpr float kToggleFadeSeconds = 0.2f;

    /// The live player; null when the scene has none.
    static Controller_Sound* Instance() { return _instance.Get(); }

    Controller_Sound() = default;

    /// The saved flag is 1.
    static bool GetSoundActivity();
    static void SetSoundActivity(bool activeness);

    /// `add`: plays the clip once over the music; otherwise replaces the music and plays it.
    void PlayBGM(const std::string& name, float volume, bool add);
    /// Plays over a sounding effect, or replaces the effects source's clip.
    void PlaySfx(const std::string& name, float volume);
    /// Saves the flag; on starts the music source, off stops both; then fades the music volume.
    void ToggleMusic(bool activeness);
    void StopBgm();
    void StopSfx();
    void StopAll();

    // scene references
    Engine::Handle<Engine::AudioSource> bgmAudioSource;
    Engine::Handle<Engine::AudioSource> sfxAudioSource;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::AudioClipPtr CacheAudioClip(const std::string& name);
    Engine::Routine FadeVolume(Engine::Handle<Engine::AudioSource> source, float target, float time);

    static inline Engine::Handle<Controller_Sound> _instance;
    std::map<std::string, Engine::AudioClipPtr> clipCache;
    Engine::RoutineHandle _fade;

    VORN_SCENE_FIELDS(bgmAudioSource, sfxAudioSource)
};

}  // namespace Vorn::Controllers
