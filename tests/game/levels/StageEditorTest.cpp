/*
 * Plays the stage editor scene on a 1080 by 1920 screen and checks its camera, obstacle contact,
 * confetti, ruler marks and protector dragging. The fixture loads a stage from text, registers it
 * with the scene under its id, loads the scene and then looks up the scene's controllers by type.
 * Tests advance virtual frames, feed pointer events and read the controllers' state; the played
 * ones wait for the level routine to report its end. The immunity switch is shared by the whole
 * process, so teardown turns it off again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Camera.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Level.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Player.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Touch.h"
#include "Project/Scripts/StageEditor/Mark_Editor_Ruler.h"
#include "Project/Scripts/StageEditor/Ruler_Stage_Editor.h"
#include "Project/Scripts/StageEditor/Scene_Stage_Editor.h"
#include "Project/Scripts/StageEditor/Sprite_Stage_Editor_Wavy.h"
#include "Project/Scripts/Stages/Loader_Stage_Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Image.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace {

using Vorn::StageEditor::Scene_Stage_Editor;

/// A stage 20 units high (passed at a camera height of 20 - 6.667) with one obstacle in the
/// balloon's path, eight units up: the balloon, four units under the camera, meets it at a camera
/// height of 12.
const char* const kStage = R"({"id": "probe", "form": "Stage", "height": 10, "objects": [
    {"name": "wall", "tag": "Enemy", "position": [0, 8], "scale": [1, 0.5], "shape": {"type": "box"},
     "body": {"type": "Dynamic", "gravityScale": 0, "mass": 1000}}]})";

class StageEditorTest : public RuntimeFixture {
protected:
    // The order matters: the view's size follows from the screen's, so the screen is set before
    // the scene loads, and the stage is loaded and registered as "probe" before the scene that
    // plays it. One frame runs before the lookups.
    void SetUp() override {
        RuntimeFixture::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        Vorn::Stages::Loader_Stage_Templates::LoadStageFromText(kStage, "probe.json");
        Scene_Stage_Editor::Register("probe");
        Engine::SceneManager::LoadScene(Scene_Stage_Editor::SceneName);
        Frames(1);
        // This value is the test's own set of handles into the loaded scene, filled by type
        // lookup; the scene owns the objects.
        scene = Scene_Stage_Editor{};
        scene.level = Engine::FindObjectOfType<Vorn::StageEditor::Controller_Stage_Editor_Level>();
        scene.cameraController = Engine::FindObjectOfType<Vorn::StageEditor::Controller_Stage_Editor_Camera>();
        scene.player = Engine::FindObjectOfType<Vorn::StageEditor::Controller_Stage_Editor_Player>();
        scene.touch = Engine::FindObjectOfType<Vorn::StageEditor::Controller_Stage_Editor_Touch>();
        scene.ruler = Engine::FindObjectOfType<Vorn::StageEditor::Ruler_Stage_Editor>();
        ASSERT_NE(scene.level, nullptr);
    }
    void TearDown() override {
        // A test that turns immunity on would otherwise change the outcome of the ones run after
        // it.
        SROptions::IsImmune = false;
        RuntimeFixture::TearDown();
    }
    float CameraHeight() const { return scene.cameraController->GetTransform().Position().y; }
    /// Runs until the level routine ends, at most `seconds`.
    bool PlayOut(double seconds) {
        // Seconds become frames at 60 a second, so 6.5 allows 390 frames. The end is checked
        // before each frame, so a routine that has already ended runs none.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !scene.level->IsFinished(); ++i) Frames(1);
        return scene.level->IsFinished();
    }
    /// One drag of the finger by `dx`, `dy` pixels from the screen's centre (144 pixels a unit).
    void Drag(float dx, float dy) {
        // Each phase gets its own frame, so the press, the move and the release are seen one after
        // another. The 144 pixels a unit come from 1080 pixels across a view 7.5 units wide.
        Engine::Input::Feed(Engine::PointerPhase::Down, {540, 960});
        Frames(1);
        Engine::Input::Feed(Engine::PointerPhase::Move, {540 + dx, 960 + dy});
        Frames(1);
        Engine::Input::Feed(Engine::PointerPhase::Up, {540 + dx, 960 + dy});
        Frames(1);
    }
    bool ConfettiPlaying() const {
        // A slot without a particle system is passed over, and one living system is enough for a
        // yes.
        for (const auto& c : scene.cameraController->Confetti())
            if (c.Get() && c->IsAlive()) return true;
        return false;
    }

    Scene_Stage_Editor scene;
};

TEST_F(StageEditorTest, OnATallScreenTheViewIsSevenAndAHalfUnitsWide) {
    // The size is half the view's height: 1920 / 1080 * 3.75 = 6.667. The half width is then 3.75,
    // which makes the 7.5 units of the test's name.
    EXPECT_NEAR(Engine::Camera::Main()->OrthographicSize(), 6.667f, 1e-3f);
    EXPECT_NEAR(Vorn::StageEditor::Controller_Stage_Editor_Camera::OrthographicSizeFor(1080, 1920),
                1920.0f / 1080 * 3.75f, 1e-5f);
    // At 13.333 the view's upper edge, 6.667 above the camera, lies exactly on the top of the 20
    // unit stage.
    EXPECT_NEAR(scene.level->GetWaitUntilHeight(), 20.0f - 6.667f, 1e-3f);
}

TEST_F(StageEditorTest, WithoutImmunityTheObstacleBurstsTheBalloonAndTheScreenFlashes) {
    Drag(2 * 144, 0);  // the protector out of the obstacle's way
    ASSERT_TRUE(PlayOut(6.5)) << "the camera is at " << CameraHeight();
    EXPECT_TRUE(scene.player->IsPlayerDead);
    // A camera still under 13.333 shows that the burst ended the routine, not the passing of the
    // stage; the confetti check below says the same.
    EXPECT_LT(CameraHeight(), scene.level->GetWaitUntilHeight());
    EXPECT_FALSE(ConfettiPlaying());
    // The flash has faded and is put away white for the next time.
    auto* flash = scene.level->_flash.Get();
    EXPECT_FALSE(flash->IsEnabled());
    EXPECT_FLOAT_EQ(flash->GetColor().a, 1.0f);
    // The camera goes on slowly.
    const float before = CameraHeight();
    // Sixty frames are one virtual second, so the height gained is itself the speed in units a
    // second.
    Frames(60);
    EXPECT_NEAR(CameraHeight() - before, Vorn::StageEditor::Controller_Stage_Editor_Camera::kSlowSpeed, 0.05f);
}

TEST_F(StageEditorTest, WithImmunityTheBalloonLivesAndTheRoutineEndsWhenTheCameraPassesTheStage) {
    // Immunity has to be on before the balloon meets the wall at a camera height of 12, which
    // comes before the stage counts as passed at 13.333.
    SROptions::IsImmune = true;
    Drag(2 * 144, 0);
    // Allows six seconds for the climb and stops at the first frame at or above the wait height.
    // The assertion inside fails if the routine ends on the way, as it would after a burst.
    for (int i = 0; i < 60 * 6; ++i) {
        Frames(1);
        ASSERT_FALSE(scene.level->IsFinished()) << "the stage is not passed yet at " << CameraHeight();
        if (CameraHeight() >= scene.level->GetWaitUntilHeight()) break;
    }
    EXPECT_FALSE(scene.player->IsPlayerDead);
    // 40 frames are about 0.67 s, just past the half second after which the confetti is expected.
    Frames(40);
    EXPECT_TRUE(ConfettiPlaying()) << "half a second after passing";
    // With its collider off the balloon can no longer be touched while the celebration runs.
    EXPECT_FALSE(scene.player->coll->IsEnabled());
    ASSERT_TRUE(PlayOut(4.0));
    // The routine's end comes after the confetti has died out, so none may be alive here.
    EXPECT_FALSE(ConfettiPlaying());
    EXPECT_FALSE(scene.player->IsPlayerDead);
}

TEST_F(StageEditorTest, ApplySizeLeavesOneMarkPerUnitNumberedFromZero) {
    // The larger size goes first so that marks left over from it would show up in the count. Size
    // 3 gives the marks 0, 1, 2 and 3, both ends included, hence four children.
    for (int size : {5, 3}) scene.ruler->ApplySize(size);  // the second call replaces the first's marks
    Engine::Transform& t = scene.ruler->GetTransform();
    ASSERT_EQ(t.ChildCount(), 4);
    // Child order is number order: child k reads k and stands k units above the ruler's own
    // position.
    for (int k = 0; k < 4; ++k) {
        Engine::SceneObject& mark = t.GetChild(k).GetSceneObject();
        EXPECT_EQ(mark.GetComponent<Engine::TextMesh>()->Text(), std::to_string(k));
        EXPECT_FLOAT_EQ(mark.GetTransform().Position().y, t.Position().y + static_cast<float>(k));
        EXPECT_FLOAT_EQ(mark.GetTransform().Position().x, t.Position().x);
    }
}

TEST_F(StageEditorTest, TheProtectorFollowsTheFingersMovementRelativeToTheClimbingCamera) {
    SROptions::IsImmune = true;
    Frames(30);  // faded in at the view's centre
    const Engine::Vector3 start = scene.touch->LocalPosition();
    EXPECT_NEAR(start.x, 0.0f, 0.05f);
    EXPECT_NEAR(start.y, 0.0f, 0.05f);
    // One unit right and one unit down, as pixel y grows upwards here. The local position leaves
    // out the camera's climb, so the 60 frames of catching up do not add to y.
    Drag(144, -144);
    Frames(60);
    const Engine::Vector3 at = scene.touch->LocalPosition();
    EXPECT_NEAR(at.x, 1.0f, 0.05f);
    EXPECT_NEAR(at.y, -1.0f, 0.05f);
    // A second drag starts from where the protector is.
    Drag(-288, 0);
    Frames(60);
    // Two units left from x = 1 gives -1. Had the protector jumped to the finger, which began
    // again at the screen's centre, it would stand at -2.
    EXPECT_NEAR(scene.touch->LocalPosition().x, -1.0f, 0.05f);
    EXPECT_NEAR(scene.touch->LocalPosition().y, -1.0f, 0.05f);
}

TEST_F(StageEditorTest, TheWavyBalloonKeepsItsTexturesAspectWithTheLongerSideOneUnit) {
    auto& o = Engine::SceneObject::Create("Wavy");
    o.AddComponent<Engine::MeshFilter>();
    o.AddComponent<Engine::MeshRenderer>();
    auto& wavy = o.AddComponent<Vorn::StageEditor::Sprite_Stage_Editor_Wavy>();
    struct Case {
        int width, height;
        float meshWidth, meshHeight;
    };
    // Both sides are divided by the longer one: 200 by 100 gives 1 by 0.5, and 100 by 400 gives
    // 0.25 by 1.
    for (const Case& c : {Case{200, 100, 1.0f, 0.5f}, Case{100, 400, 0.25f, 1.0f}, Case{64, 64, 1.0f, 1.0f}}) {
        wavy.SetTexture(std::make_shared<Engine::Texture>(Engine::Texture{"t", c.width, c.height}));
        EXPECT_FLOAT_EQ(wavy.meshWidth, c.meshWidth) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(wavy.meshHeight, c.meshHeight) << c.width << " x " << c.height;
        EXPECT_EQ(wavy.UvRect(), (Engine::Rect{0, 0, 1, 1})) << "the whole texture";
    }
    // Without a texture the mesh goes back to the unit square and does not keep the last aspect.
    wavy.SetTexture(nullptr);
    EXPECT_FLOAT_EQ(wavy.meshWidth, 1.0f);
    EXPECT_FLOAT_EQ(wavy.meshHeight, 1.0f);

    Engine::Prefs::SetInt(Vorn::StageEditor::Sprite_Stage_Editor_Wavy::SelectedCharKey, 4);
    // The capture starts after the preference is saved, so the two lines counted come from
    // Animate. The second is the saved number 4 as text.
    Engine::LogCapture log;
    wavy.Animate();
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].message, "*****************************NO GET BALOON*****************************");
    EXPECT_EQ(log.Lines()[1].message, "4");
}

}  // namespace
