/*
 * Gates music and effects behind one saved flag and plays them through two audio sources. Both
 * play methods check the flag and their source first, then take the clip from a shared cache, and
 * do nothing when any of these is missing. Switching sound saves the flag, starts or stops the
 * sources at once and leaves a short routine to move the music volume.
 */
#include "Project/Scripts/Controllers/Controller_Sound.h"

#include <algorithm>

#include "Project/Scripts/UI/Panel_Settings.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Controllers {

// An absent flag reads as 1, so sound starts on; any stored value other than 1 counts as off.
bool Controller_Sound::GetSoundActivity() { return Engine::Prefs::GetInt(SoundPrefKey, 1) == 1; }

void Controller_Sound::SetSoundActivity(bool activeness) { Engine::Prefs::SetInt(SoundPrefKey, activeness ? 1 : -1); }

void Controller_Sound::Awake() { _instance = this; }

void Controller_Sound::OnDestroy() {
    // Clears the shared handle only if it still points here, so a newer player that has already
    // taken over in Awake stays reachable.
    if (_instance.Get() == this) _instance = nullptr;
}

void Controller_Sound::Start() {
    // The settings menu decides whether the saved flag drives the music from the start.
    if (!PKWRemoteConfigManager::GetBoolValue("settings_menu_status", false) ||
        !PKWRemoteConfigManager::GetBoolValue("sound_status", false))
        return;
    // This also writes the flag back, so an absent flag is stored as 1 from here on.
    ToggleMusic(GetSoundActivity());
    if (auto* settings = UI::Panel_Settings::Instance()) settings->SetSoundButtonEnabled(GetSoundActivity());
}

Engine::AudioClipPtr Controller_Sound::CacheAudioClip(const std::string& name) {
    if (auto it = clipCache.find(name); it != clipCache.end()) return it->second;
    // A missing clip is not cached, so the next request looks again.
    Engine::AudioClipPtr clip = Engine::AudioClip::Load(name);
    if (clip) clipCache.emplace(name, clip);
    return clip;
}

void Controller_Sound::PlayBGM(const std::string& name, float volume, bool add) {
    Engine::AudioSource* source = bgmAudioSource.Get();
    if (!GetSoundActivity() || !source) return;
    Engine::AudioClipPtr clip = CacheAudioClip(name);
    if (!clip) return;
    if (add) {
        source->PlayOneShot(clip, volume);
        return;
    }
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
}

void Controller_Sound::PlaySfx(const std::string& name, float volume) {
    Engine::AudioSource* source = sfxAudioSource.Get();
    if (!GetSoundActivity() || !source) return;
    Engine::AudioClipPtr clip = CacheAudioClip(name);
    if (!clip) return;
    // Setting a new clip would replace the effect still sounding, so a busy source gets a one-shot
    // on top instead.
    if (source->IsPlaying()) {
        source->PlayOneShot(clip, volume);
        return;
    }
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
}

void Controller_Sound::ToggleMusic(bool activeness) {
    Engine::AudioSource* music = bgmAudioSource.Get();
    SetSoundActivity(activeness);
    if (activeness) {
        if (music) music->Play();
    } else {
        StopAll();
    }
    // The fade is a routine of this object, so it is skipped while the object is inactive; the
    // flag and the play or stop above have already taken effect.
    if (!music || !GetSceneObject().ActiveInHierarchy()) return;
    // Ends the previous fade, or two routines would write the same volume after a quick double
    // switch.
    StopRoutine(_fade);
    _fade = StartRoutine(FadeVolume(bgmAudioSource, activeness ? 1.0f : 0.0f, kToggleFadeSeconds));
}

Engine::Routine Controller_Sound::FadeVolume(Engine::Handle<Engine::AudioSource> source, float target, float time) {
    if (!source) co_return;
    // Starting from the present volume lets an interrupted fade continue without a jump. From 0 to
    // 1 in 0.2 s, the volume after 0.05 s is 0.25.
    const float start = source->Volume();
    float t = 0.0f;
    while (t < time) {
        co_await Engine::NextFrame{};
        // The source may have been destroyed during the wait, so the handle is checked again in
        // each frame.
        if (!source) co_return;
        t += static_cast<float>(Engine::Time::DeltaTime());
        source->SetVolume(start + std::clamp(t / time, 0.0f, 1.0f) * (target - start));
    }
    // Covers a time of zero or less, where the loop never runs.
    source->SetVolume(target);
}

void Controller_Sound::StopBgm() {
    if (auto* s = bgmAudioSource.Get()) s->Stop();
}

void Controller_Sound::StopSfx() {
    if (auto* s = sfxAudioSource.Get()) s->Stop();
}

void Controller_Sound::StopAll() {
    StopBgm();
    StopSfx();
}

}  // namespace Vorn::Controllers
