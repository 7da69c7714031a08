/*
 * Checks single parts of a run against exact numbers: camera size and reset, best line, sound,
 * protector pull and contacts, the wavy mesh and the saved record. Most tests call Compose, which
 * builds the run objects, and then drive a controller directly or feed pointer events and step
 * frames. Frames last 1/60 s while physics steps last 0.02 s, so tests that watch motion accept a
 * range instead of one value. The clip test builds its own Runtime with default asset options, and
 * the mesh test needs no Compose.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Project/Scripts/Items/Skins/WavySprite.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle_Velocity.h"
#include "RunFixture.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

using namespace RunTest;
using Vorn::Controllers::Controller_Camera;
using Vorn::Data::Manager_Save_Load;
using Vorn::Items::Skins::WavySprite;

class RunParts : public RunFixture {};

TEST_F(RunParts, CameraViewIsSevenAndAHalfUnitsWideAndResetsToTheOrigin) {
    // The orthographic size is half the view height, so a 7.5 unit wide view gives 3.75 * 1920 /
    // 1080 = 6.6667. 540 x 960 has the same aspect and gives the same size.
    EXPECT_NEAR(Controller_Camera::OrthographicSizeFor(1080, 1920), 6.6667f, 1e-3f);
    Compose();
    EXPECT_NEAR(run.camera->OrthographicSize(), Controller_Camera::OrthographicSizeFor(540, 960), 1e-5f);
    run.cameraController->GetTransform().SetPosition({0.0f, 57.5f, -10.0f});
    // The result is the displacement, not the old position: y drops from 57.5 to 0 and gives 57.5,
    // while z gives 0 although the camera stood at -10.
    const Engine::Vector3 moved = run.cameraController->ResetGamePosition(false);
    EXPECT_FLOAT_EQ(moved.y, 57.5f);
    EXPECT_FLOAT_EQ(moved.z, 0.0f);
    // The teleport holds in frames without a physics step, although the camera is interpolated.
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(CameraY(), 0.0f) << "frame " << i;
    }
}

TEST_F(RunParts, BestLineStandsHalfAUnitPerMissingPointAndHidesInChallenge) {
    Compose();
    Manager_Save_Load::setBest(100);
    // 100 - 40 leaves 60 points missing, and at half a unit each the line stands 30 units above
    // its start height.
    run.score->SetScore(40);
    run.bestLine->UpdateBestLinePosition();
    EXPECT_TRUE(run.bestLine->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(run.bestLine->GetTransform().Position().y, Vorn::Game::Scene_Run::kBestLineStartY + 30.0f);
    Manager_Save_Load::setBest(0);
    run.bestLine->UpdateBestLinePosition();
    EXPECT_FALSE(run.bestLine->GetSceneObject().ActiveSelf());
    // The best goes back above zero first, since a best of 0 hides the line by itself and would
    // mask the effect of challenge mode.
    Manager_Save_Load::setBest(100);
    run.game->StartChallengeMode({});
    EXPECT_FALSE(run.bestLine->GetSceneObject().ActiveSelf());
}

TEST_F(RunParts, SoundOffPlaysNothingAndTwoEffectsInOneFrameBothSound) {
    Compose();
    // Drops whatever Compose played, so the log holds just the sounds this test asks for.
    Engine::AudioSource::ClearPlayLog();
    const Engine::AudioClipPtr before = run.sound->bgmAudioSource->Clip();
    Vorn::Controllers::Controller_Sound::SetSoundActivity(false);
    run.sound->PlayBGM("PlaySong", 1.0f, false);
    EXPECT_TRUE(Engine::AudioSource::PlayLog().empty());
    EXPECT_EQ(run.sound->bgmAudioSource->Clip(), before) << "the music source is left as it was";
    Vorn::Controllers::Controller_Sound::SetSoundActivity(true);
    run.sound->PlaySfx("sfx_dead", 1.0f);
    run.sound->PlaySfx("sfx_vorn", 1.0f);
    // An assertion that stops the test, because the next line indexes the second entry.
    ASSERT_EQ(Engine::AudioSource::PlayLog().size(), 2u);
    EXPECT_TRUE(Engine::AudioSource::PlayLog()[1].oneShot) << "the second plays over the first";
    run.sound->ToggleMusic(false);
    EXPECT_FALSE(run.sound->bgmAudioSource->IsPlaying());
    // The default of 0 differs from the stored -1, so a key that was never written fails here.
    EXPECT_EQ(Engine::Prefs::GetInt("sound_status", 0), -1);
    // Playback has already stopped at the toggle; the volume is checked after 20 frames, a third
    // of a second, which leaves room for it to run down.
    Frames(20);
    EXPECT_FLOAT_EQ(run.sound->bgmAudioSource->Volume(), 0.0f);
}

TEST(RunSound, EveryClipTheGameNamesIsBuiltIntoTheAssetsWithItsLength) {
    Engine::RuntimeOptions options;  // the shipped assets
    options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
    options.dataDirectory = testing::TempDir();
    Engine::Runtime runtime(std::move(options));
    // The names the game asks for; a clip missing here plays as silence.
    for (const char* name :
         {"PlaySong", "VornThemeSong", "sfx_dead", "sfx_vorn", "sfx_Click", "sfx_fail", "sfx_success", "sfx_rocket",
          "sfx_rocket_time", "sfx_ticktok", "sfx_leagueplus", "sfx_defenden"}) {
        // Adds the clip name to a failure message. A null clip ends the test at once, so names
        // later in the list are then not checked.
        SCOPED_TRACE(name);
        const Engine::AudioClipPtr clip = Engine::AudioClip::Load(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->file.extension(), ".wav");
        // Mono 16-bit at 44.1 kHz behind a 44-byte header: the length is the file's, not a stand-in.
        const auto bytes = static_cast<double>(std::filesystem::file_size(clip->file));
        // Two bytes a sample at 44100 samples a second make 88200 bytes a second: a file of 88244
        // bytes lasts 1 s.
        EXPECT_NEAR(clip->length, (bytes - 44.0) / (2.0 * 44100.0), 1e-4);
        // Rejects a file with a header and no samples, where both sides of the check above would
        // agree on 0.
        EXPECT_GT(clip->length, 0.05f);
    }
}

TEST_F(RunParts, ThePullClosesAboutHalfOfTheGapEachStep) {
    Compose();
    run.game->StartArcadeMode({});
    PressStart();
    Frames(30);
    auto* view = run.touch->ProtectorView();
    ASSERT_NE(view, nullptr);
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    Engine::Input::Feed(Engine::PointerPhase::Down, {w * 0.5f, h * 0.5f});
    Frames(1);
    // The 540 pixel width shows 7.5 units, which is 72 pixels a unit, so 144 pixels are 2 units.
    Engine::Input::Feed(Engine::PointerPhase::Move, {w * 0.5f + 144.0f, h * 0.5f});  // 2 units right
    Frames(1);
    EXPECT_NEAR(run.touch->Target().x, 2.0f, 1e-3f);
    // Measured here and not taken as 0, because the frame after the move may already have run a
    // physics step.
    const float before = view->GetTransform().Position().x;
    runtime->RunFrames(3);  // 3/60 s: two or three 0.02 s steps
    const float after = view->GetTransform().Position().x;
    const float gapBefore = 2.0f - before, gapAfter = 2.0f - after;
    // Halving leaves 0.25 of the gap after two steps and 0.125 after three. The upper limit fails
    // a pull that is too weak, the lower one a protector that jumps straight to its target.
    EXPECT_LT(gapAfter, gapBefore * 0.6f);
    EXPECT_GT(gapAfter, gapBefore * 0.05f);
}

TEST_F(RunParts, AnObstaclePushedByTheProtectorKeepsItsWeight) {
    Compose();
    run.game->StartArcadeMode({});
    PressStart();
    Frames(10);
    // An ordinary velocity obstacle of 2 kg resting where the protector is.
    auto& obstacle = Engine::SceneObject::Create("Pushed");
    obstacle.SetTag("Enemy");
    const Engine::Vector3 at = run.touch->ProtectorView()->GetTransform().Position();
    // One unit to the right puts it in the path of the drag below, which moves the target 216 / 72
    // = 3 units right.
    obstacle.GetTransform().SetPosition({at.x + 1.0f, at.y, 0.0f});
    auto& body = obstacle.AddComponent<Engine::Rigidbody2D>();
    body.SetMass(2.0f);
    // Without gravity the obstacle stays beside the protector until the push, so its later speed
    // comes from the contact.
    body.SetGravityScale(0.0f);
    obstacle.AddComponent<Engine::BoxCollider2D>();
    auto& behaviour = obstacle.AddComponent<Vorn::Stages::Behaviour_Obstacle_Velocity>();
    (void)behaviour;
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    Engine::Input::Feed(Engine::PointerPhase::Down, {w * 0.5f, h * 0.5f});
    Frames(1);
    Engine::Input::Feed(Engine::PointerPhase::Move, {w * 0.5f + 216.0f, h * 0.5f});
    // Waits for the contact flag for at most 2 s. The obstacle carries the Enemy tag for this; a
    // contact with another tag leaves the flag alone, as the wall test below shows.
    ASSERT_TRUE(RunUntil([&] { return Vorn::Controllers::IController_Level::IsCollider; }, 2.0))
        << "the protector hit it";
    // Two more frames let the contact be handled before mass and speed are read.
    Frames(2);
    EXPECT_FLOAT_EQ(body.Mass(), 2.0f) << "a contact gives the obstacle back its own mass, not none";
    EXPECT_LT(std::abs(body.Velocity().x), 40.0f) << "so a push does not fling it away";
}

// One grid setting with the mesh size it must produce.
struct GridCase {
    int divisionsX, divisionsY;
    int vertices, triangles;
};

TEST_F(RunParts, WavySpriteGridAndTextureCoordinates) {
    auto& o = Engine::SceneObject::Create("Wavy");
    o.AddComponent<Engine::MeshFilter>();
    o.AddComponent<Engine::MeshRenderer>();
    auto& wavy = o.AddComponent<WavySprite>();
    // A division is an inner cut, so d divisions give d + 1 cells and d + 2 vertices along a side.
    // For 3 x 1 that is 5 * 3 = 15 vertices and 4 * 2 cells of two triangles, 16.
    for (const GridCase& c : {GridCase{0, 0, 4, 2}, GridCase{10, 10, 144, 242}, GridCase{3, 1, 15, 16}}) {
        wavy.divisionsX = c.divisionsX;
        wavy.divisionsY = c.divisionsY;
        // The division counts are plain fields; the mesh follows them in the next frame, so
        // reading it without this step would show the previous grid.
        Frames(1);
        EXPECT_EQ(wavy.GetMesh()->VertexCount(), c.vertices) << c.divisionsX << "x" << c.divisionsY;
        EXPECT_EQ(static_cast<int>(wavy.GetMesh()->Triangles().size()) / 3, c.triangles);
    }
    EXPECT_EQ(o.GetComponent<Engine::MeshFilter>()->SharedMesh(), wavy.GetMesh());
    EXPECT_EQ(wavy.GetMaterial()->ShaderName(), "Custom/WavySprite");
    EXPECT_FLOAT_EQ(wavy.GetMaterial()->GetFloat("_WaveForce"), 0.03f);

    auto texture = std::make_shared<Engine::Texture>(Engine::Texture{"atlas", 400, 200});
    // 200 x 100 pixels at 100 pixels per unit: 2 x 1 units; at 50: 4 x 2.
    wavy.SetBalloon(Engine::Sprite::Create("a", texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 100.0f), true);
    EXPECT_FLOAT_EQ(wavy.meshWidth, 2.0f);
    EXPECT_FLOAT_EQ(wavy.meshHeight, 1.0f);
    // UVs are fractions of the whole texture: 200 of 400 pixels across and 100 of 200 up both give
    // 0.5.
    EXPECT_EQ(wavy.UvRect(), (Engine::Rect{0, 0, 0.5f, 0.5f})) << "a quarter of its texture from the corner";
    // No frame runs between SetBalloon and these checks, so the call itself must bring size and
    // UVs up to date. The last vertex is the corner farthest from the UV origin.
    const auto& uvs = wavy.GetMesh()->UVs();
    EXPECT_FLOAT_EQ(uvs.back().x, 0.5f);
    EXPECT_FLOAT_EQ(uvs.back().y, 0.5f);
    wavy.SetBalloon(Engine::Sprite::Create("b", texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 50.0f), true);
    EXPECT_FLOAT_EQ(wavy.meshWidth, 4.0f);
    EXPECT_FLOAT_EQ(wavy.meshHeight, 2.0f);
}

TEST_F(RunParts, ProtectorContactWithANonEnemyNeitherSoundsNorSetsTheFlag) {
    Compose();
    Engine::AudioSource::ClearPlayLog();
    auto* view = run.touch->ProtectorView();
    ASSERT_NE(view, nullptr);
    auto& wall = Engine::SceneObject::Create("Wall");
    wall.SetTag("Wall");
    const Engine::Vector3 at = view->GetTransform().Position();
    // Placed right on the protector, so the two overlap from the start and no drag is needed.
    wall.GetTransform().SetPosition({at.x, at.y, 0.0f});
    wall.AddComponent<Engine::BoxCollider2D>();
    Frames(5);
    EXPECT_FALSE(Vorn::Controllers::IController_Level::IsCollider);
    // Other sounds may be in the log; what must be absent is the clip of an enemy contact.
    for (const auto& played : Engine::AudioSource::PlayLog()) EXPECT_NE(played.clip, "sfx_defenden");
}

TEST_F(RunParts, ATiedBestChangesNothingButTheRecordIsSaved) {
    Compose();
    Manager_Save_Load::setBest(0);
    run.game->StartArcadeMode({});
    PressStart();
    Frames(2);
    DropObstacle(1.0f);
    ASSERT_TRUE(RunUntil([&] { return !ui->gameOver.empty(); }, 3.0));
    // A real first run supplies the score to tie with, so the test does not depend on a fixed
    // number.
    const int score = run.score->Score();
    // Same score again: a tie.
    Manager_Save_Load::setBest(score);
    // Removes the record the first run saved. Finding the key at the end then proves that the tied
    // run wrote it again.
    Engine::Prefs::DeleteKey("data");
    User().WinsInEndlessMode = 0;
    run.game->ResetGame();
    run.game->StartArcadeMode({});
    // Without this the wait below would end at once on the first run's entry.
    ui->gameOver.clear();
    // Set by hand to land exactly on the best; the run is then ended without a climb that could
    // add points.
    run.score->SetScore(score);
    run.level->ForceFinishGame(false);
    ASSERT_TRUE(RunUntil([&] { return !ui->gameOver.empty(); }, 1.0));
    EXPECT_EQ(Manager_Save_Load::getBest(), score);
    // The win counter was zeroed above, so 0 shows that equalling the best is not a win: the score
    // has to exceed it.
    EXPECT_EQ(User().WinsInEndlessMode, 0);
    EXPECT_TRUE(Engine::Prefs::HasKey("data"));
}

}  // namespace
