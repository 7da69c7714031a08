/*
 * Exercises particles, skeleton tracks, audio, video and meshes on the simulated runtime. A test
 * typically starts something, steps frames of 1/60 s and then reads state, collected events or the
 * audio play log. Frame counts often run one past the nominal end, so that rounding in the summed
 * time cannot leave an effect or clip just short of finishing. Audio tests first write silent WAV
 * files of a known length, since a clip takes its length from its file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Mesh.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/VideoPlayer.h"
#include "tests/engine/media/AudioFixture.h"

namespace Engine {
namespace {

class MediaModelsTest : public AudioFixture {};

// At 60 particles a second and a life of 0.5 s, about 30 are alive after 30 frames; the bound of
// 20 leaves room for rounding. Stop ends emission but lets living particles age, so the system
// counts as alive until the last one dies, within 31 frames.
TEST_F(MediaModelsTest, ParticlesLiveOutTheirLifetimeAfterStop) {
    auto& fx = SceneObject::Create("Glow").AddComponent<ParticleSystem>();
    fx.SetStartLifetime(0.5f);
    fx.SetEmissionRate(60.0f);
    EXPECT_TRUE(fx.IsPlaying());  // plays on awake
    Frames(30);
    EXPECT_GT(fx.ParticleCount(), 20);
    fx.Stop();
    EXPECT_TRUE(fx.IsAlive());
    Frames(31);
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();
    Frames(5);
    // Clear removes particles without ending emission, which is why the system is alive with a
    // count of 0.
    fx.Clear();
    EXPECT_EQ(fx.ParticleCount(), 0);
    EXPECT_TRUE(fx.IsAlive());  // still emitting
    fx.SetGravityModifier(300.0f);
    fx.SetStartSpeed({15.0f, 30.0f});
    EXPECT_FLOAT_EQ(fx.GravityModifier().Value(), 300.0f);
    EXPECT_FLOAT_EQ(fx.StartSpeed().constantMax, 30.0f);
}

TEST_F(MediaModelsTest, StopAndPlayReachChildSystems) {
    auto& parent = SceneObject::Create("Burst");
    auto& outer = parent.AddComponent<ParticleSystem>();
    auto& inner = SceneObject::Create("Sparks", &parent.GetTransform()).AddComponent<ParticleSystem>();
    // Stop without an argument also reaches systems on child objects, here Sparks through its
    // parent transform. Passing false to Play limits it to the one system.
    outer.Stop();
    EXPECT_FALSE(inner.IsEmitting());
    outer.Play(false);
    EXPECT_TRUE(outer.IsEmitting());
    EXPECT_FALSE(inner.IsEmitting());
}

TEST_F(MediaModelsTest, SkeletonTracksCompleteOnceOrEveryLoop) {
    auto& skeleton = SceneObject::Create("Smile").AddComponent<SkeletonAnimation>();
    skeleton.AddAnimation("smlie", 1.0f);
    skeleton.AddAnimation("idle", 0.5f);
    std::vector<std::string> completed;
    skeleton.Complete().Add([&](TrackEntry& e) { completed.push_back(e.animationName); });
    auto once = skeleton.SetAnimation(0, "smlie", false);
    skeleton.SetAnimation(1, "idle", true);
    Frames(121);  // a frame past 2 s
    EXPECT_TRUE(once->IsComplete());
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "smlie"), 1);
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "idle"), 4);
    LogCapture log;
    // An unknown name gives a null entry and a logged error, so callers must check the result
    // before using it.
    EXPECT_EQ(skeleton.SetAnimation(0, "missing", false), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no animation 'missing'"));
}

TEST_F(MediaModelsTest, AudioClipsLoadFromTheAudioResourcesAndMissingOnesAreSilent) {
    WriteWav("sfx_Click", 0.25);
    auto clip = AudioClip::Load("sfx_Click");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 0.25f, 1e-4);
    EXPECT_EQ(AudioClip::Load("nothing"), nullptr);
    EXPECT_EQ(AudioClip::Load("../secret"), nullptr);

    auto& source = SceneObject::Create("Sfx").AddComponent<AudioSource>();
    // A source without a clip accepts Play and PlayOneShot quietly: nothing sounds and nothing
    // enters the play log.
    source.SetClip(AudioClip::Load("nothing"));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(AudioSource::PlayLog().empty());

    source.SetVolume(0.5f);
    source.PlayOneShot(clip, 0.8f);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(AudioSource::PlayLog().size(), 1u);
    // The log holds the effective volume, source volume times one-shot scale: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(AudioSource::PlayLog()[0].volume, 0.4f);
    // 16 frames are about 0.267 s, just past the 0.25 s clip. A one-shot counts as playing until
    // then, though the source has no clip of its own.
    Frames(16);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MediaModelsTest, LoopingAudioKeepsPlayingUntilStopped) {
    WriteWav("music", 0.5);
    auto& source = SceneObject::Create("Music").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load("music"));
    source.SetLoop(true);
    source.Play();
    Frames(90);
    EXPECT_TRUE(source.IsPlaying());
    // 90 frames are 1.5 s, exactly three passes of the 0.5 s clip, so the position has wrapped
    // back to the start.
    EXPECT_NEAR(source.Time(), 0.0f, 1e-3);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(false);
    source.Play();
    Frames(31);
    EXPECT_FALSE(source.IsPlaying());
}

/// What a source tells its output, one line per call.
class ToldOutput : public AudioOutput {
public:
    void Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool loop, bool oneShot) override {
        // Numbers are cut to three characters, not rounded; a volume of 0.25 therefore reads "0.2"
        // in the expected lines.
        told.push_back(source.Name() + " start " + clip.name + " x" + std::to_string(volumeScale).substr(0, 3) +
                       (loop ? " loop" : "") + (oneShot ? " oneshot" : ""));
    }
    void Stop(const AudioSource& source, bool oneShots) override {
        told.push_back(source.Name() + (oneShots ? " stop all" : " stop main"));
    }
    void VolumeChanged(const AudioSource& source) override {
        told.push_back(source.Name() + " volume " + std::to_string(source.Volume()).substr(0, 3) +
                       (source.Mute() ? " muted" : ""));
    }
    std::vector<std::string> told;
};

// Every sound starts after the same three frames, so the log entries share frame 3 and a time of
// 3/60 s. The told lines are compared as a whole, which also proves that the repeated SetVolume
// adds no line and that muting leaves the volume itself unchanged.
TEST_F(MediaModelsTest, ASourceRecordsEachSoundWithItsFrameAndTellsTheOutputWhatToPlay) {
    WriteWav("music", 0.5);
    WriteWav("pop", 0.1);
    ToldOutput output;
    AudioSource::SetOutput(&output);
    auto& source = SceneObject::Create("BGM").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load("music"));
    EXPECT_FALSE(source.Clip()->file.empty()) << "the device finds the file through the clip";
    source.SetLoop(true);
    Frames(3);
    source.Play();
    source.PlayOneShot(AudioClip::Load("pop"), 0.5f);
    source.SetVolume(0.25f);
    source.SetVolume(0.25f);  // unchanged: nothing to tell
    source.SetMute(true);
    source.SetClip(AudioClip::Load("pop"));
    source.Stop();
    SceneObject::Create("SFX").AddComponent<AudioSource>().PlayOneShot(AudioClip::Load("pop"));
    // The output is a local object held by a static setting, so it has to be detached before the
    // test returns. The Play below then reaches the log but not the output.
    AudioSource::SetOutput(nullptr);
    source.SetClip(AudioClip::Load("music"));
    source.Play();

    const std::vector<std::string> told{"BGM stop main",  "BGM start music x1.0 loop", "BGM start pop x0.5 oneshot",
                                        "BGM volume 0.2", "BGM volume 0.2 muted",      "BGM stop main",
                                        "BGM stop all",   "SFX start pop x1.0 oneshot"};
    EXPECT_EQ(output.told, told);
    const auto& log = AudioSource::PlayLog();
    ASSERT_EQ(log.size(), 4u) << "the play log is kept with no output too";
    EXPECT_EQ(log[0].clip, "music");
    EXPECT_TRUE(log[0].loop);
    EXPECT_EQ(log[0].frame, 3);
    EXPECT_NEAR(log[0].time, 3.0 / 60.0, 1e-9);
    EXPECT_EQ(log[1].clip, "pop");
    EXPECT_TRUE(log[1].oneShot);
    EXPECT_EQ(log[2].source, "SFX");
    EXPECT_EQ(log[3].frame, 3);
}

// Play on an unprepared video starts preparation first; playback, its texture and both events
// arrive on the next frame. The length is set by hand to 1 s, so 61 frames pass the end once. With
// looping on, 125 frames are about 2.08 s and pass it twice more, giving 3 ends but just one
// further start.
TEST_F(MediaModelsTest, VideoPreparesPlaysAndReportsItsEnd) {
    auto& video = SceneObject::Create("Promo").AddComponent<VideoPlayer>();
    video.SetUrl("https://example.invalid/promo.mp4");
    video.SetLength(1.0f);
    int prepared = 0, ends = 0, started = 0;
    video.PrepareCompleted().Add([&](VideoPlayer&) { ++prepared; });
    video.LoopPointReached().Add([&](VideoPlayer&) { ++ends; });
    video.Started().Add([&](VideoPlayer&) { ++started; });
    EXPECT_EQ(video.GetTexture(), nullptr);
    video.Play();
    EXPECT_FALSE(video.IsPlaying());
    Frames(1);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(video.IsPlaying());
    ASSERT_NE(video.GetTexture(), nullptr);
    // The texture is named after the last part of the URL.
    EXPECT_EQ(video.GetTexture()->name, "video promo.mp4");
    Frames(61);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(video.IsPlaying());
    video.SetLooping(true);
    video.Play();
    Frames(125);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_EQ(started, 2) << "each start of playback, not each loop";
    video.Stop();
    EXPECT_EQ(video.GetTexture(), nullptr);
}

// A missing file is not reported by Play's return but through ErrorReceived during the following
// frames, and Started stays silent.
TEST_F(MediaModelsTest, VideoFileThatIsMissingReportsAnError) {
    auto& video = SceneObject::Create("Promo").AddComponent<VideoPlayer>();
    video.SetFile((dataDir / "missing.mp4").string());
    std::string error;
    int started = 0;
    video.ErrorReceived().Add([&](VideoPlayer&, const std::string& e) { error = e; });
    video.Started().Add([&](VideoPlayer&) { ++started; });
    video.Play();
    Frames(2);
    EXPECT_NE(error.find("not found"), std::string::npos);
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(started, 0);
}

TEST_F(MediaModelsTest, MeshRefusesTrianglesPastItsVertices) {
    Mesh mesh("WavySpriteMesh");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    LogCapture log;
    // Three vertices allow indices 0 to 2. One bad index rejects the whole list, leaving no
    // triangles and one logged error.
    mesh.SetTriangles({0, 1, 3});
    EXPECT_TRUE(mesh.Triangles().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh.Triangles().size(), 3u);
    mesh.Clear();
    EXPECT_EQ(mesh.VertexCount(), 0);
}

}  // namespace
}  // namespace Engine
