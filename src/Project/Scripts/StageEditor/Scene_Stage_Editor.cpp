/*
 * Assembles the play-test scene in code and wires its controllers to one another. Build goes in
 * order of need: the mark template and the stage, the camera with the balloon on it, the
 * protector, which takes the camera controller, and then the level controller, which is handed the
 * flash and the three controllers made before it. The struct it fills holds plain pointers and
 * owns nothing, so they must not be used after the scene's objects are destroyed.
 */
#include "Project/Scripts/StageEditor/Scene_Stage_Editor.h"

#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/StageEditor/Area_Stage_Editor_Touch.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Camera.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Level.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Player.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Touch.h"
#include "Project/Scripts/StageEditor/Mark_Editor_Ruler.h"
#include "Project/Scripts/StageEditor/Ruler_Stage_Editor.h"
#include "Project/Scripts/StageEditor/Sprite_Stage_Editor_Wavy.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/Stages/Loader_Stage_Templates.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Camera.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::StageEditor {

namespace {

using Engine::SceneObject;

// Collider radii: the protector is 0.9 units across, the balloon a full unit.
constexpr float kProtectorRadius = 0.45f;
constexpr float kBalloonRadius = 0.5f;

SceneObject& Child(SceneObject& parent, const char* name, bool active = true) {
    SceneObject& o = SceneObject::Create(name, &parent.GetTransform());
    // Set before any component is added, so a child made inactive can be given its parts and
    // references before they wake.
    o.SetActive(active);
    return o;
}

void RegisterMarkTemplate() {
    // The scene can be built more than once in a run, while the template is registered under one
    // fixed name.
    if (Engine::Templates::Find(Scene_Stage_Editor::MarkTemplate)) return;
    Engine::Templates::Register(Scene_Stage_Editor::MarkTemplate, [](SceneObject& root) {
        auto& text = root.AddComponent<Engine::TextMesh>();
        text.SetCharacterSize(0.3f);
        text.SetColor({1, 1, 1, 0.8f});
        root.AddComponent<Mark_Editor_Ruler>()._textMeshPro = &text;
    });
}

void BuildCamera(Scene_Stage_Editor& scene) {
    SceneObject& cam = SceneObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    // Ten units in front of the z = 0 plane; the balloon's local z of 10 below brings it back onto
    // that plane (-10 + 10 = 0).
    cam.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    scene.camera = &cam.AddComponent<Engine::Camera>();
    // Kinematic, so gravity and contacts do not push the view; it moves by the velocity it is
    // given.
    cam.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
    auto& controller = cam.AddComponent<Controller_Stage_Editor_Camera>();
    for (const char* name : {"ConfettiLeft", "ConfettiRight"}) {
        // Set up before it wakes, so it waits for the stage to be passed.
        SceneObject& confetti = Child(cam, name, false);
        auto& particles = confetti.AddComponent<Engine::ParticleSystem>();
        particles.SetPlayOnAwake(false);
        particles.SetLoop(false);
        confetti.SetActive(true);
        controller._confetti.emplace_back(&particles);
    }
    scene.cameraController = &controller;

    // The balloon rides with the camera, as in the game.
    SceneObject& balloon = Child(cam, "Balloon");
    balloon.SetTag("PlayerBalloon");
    balloon.GetTransform().SetLocalPosition({0.0f, Controllers::Controller_Player::kRestHeight, 10.0f});
    auto& collider = balloon.AddComponent<Engine::CircleCollider2D>();
    collider.SetRadius(kBalloonRadius);
    SceneObject& wavyObject = Child(balloon, "WavySprite");
    // Filter and renderer come before the texture, because SetTexture builds the mesh straight
    // away.
    wavyObject.AddComponent<Engine::MeshFilter>();
    wavyObject.AddComponent<Engine::MeshRenderer>();
    auto& wavy = wavyObject.AddComponent<Sprite_Stage_Editor_Wavy>();
    wavy.SetTexture(Engine::Sprite::Named("balloon")->GetTexture());
    // Hidden from the start, matching a living balloon: the player's SetActive(false) is what
    // shows it.
    SceneObject& pop = Child(balloon, "PopAnim", false);
    pop.AddComponent<Engine::SpriteRenderer>().SetSprite(Engine::Sprite::Named("balloon_pop"));
    // Its references can be set after it is added: the player has no Awake, and its start routine
    // waits two frame ends before reading them.
    auto& player = balloon.AddComponent<Controller_Stage_Editor_Player>();
    player.pop_anim = &pop;
    player.wavySprite = &wavy;
    player.coll = &collider;
    scene.player = &player;
}

// Needs BuildCamera to have run, since it reads scene.cameraController without a check.
void BuildProtector(Scene_Stage_Editor& scene, Engine::Image& darkBackground) {
    // Laid out as an authored scene holds it; the touch controller takes the protector out.
    SceneObject& touchParent = SceneObject::Create("TouchParent");
    touchParent.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
    SceneObject& holder = Child(touchParent, "ProtectorHolder");
    // Wired before it wakes: its Awake takes the protector out of the holder.
    SceneObject& protector = Child(holder, "Protector", false);
    // Behaviour_Obstacle_Velocity looks for this tag to apply its mass and gravity changes for a
    // touch by the protector.
    protector.SetTag("Touch");
    auto& body = protector.AddComponent<Engine::Rigidbody2D>();
    // Gravity would add to the velocity that the touch controller sets in every physics step.
    body.SetGravityScale(0.0f);
    body.SetFreezeRotation(true);
    // The pull can be fast: a gap of 5 units at a pull of 24 gives 120 units per second, or 2.4
    // units in a 0.02 s step, more than the protector's own width. Discrete checks could skip a
    // thin obstacle.
    body.SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
    auto& collider = protector.AddComponent<Engine::CircleCollider2D>();
    collider.SetRadius(kProtectorRadius);
    auto& sprite = protector.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite(Engine::Sprite::Named("protector_0"));
    auto& touch = protector.AddComponent<Controller_Stage_Editor_Touch>();
    touch._cameraController = scene.cameraController;
    touch.activeCollider = &collider;
    touch.sprite = &sprite;
    touch.touchParent = &touchParent;
    touch.protectorHolder = &holder;
    touch.camera = &scene.cameraController->GetSceneObject();
    touch.dark_bg = &darkBackground;
    // Awake runs here, so every reference it reads has to be set above this line.
    protector.SetActive(true);
    SceneObject::Create("TouchArea").AddComponent<Area_Stage_Editor_Touch>().touch = &touch;
    scene.touch = &touch;
}

Engine::Image& FullScreen(const char* name, SceneObject& canvas, Engine::Color color) {
    SceneObject& o = Child(canvas, name);
    auto& rect = o.AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners with no size delta stretch the image over its whole parent,
    // whatever the screen size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = o.AddComponent<Engine::Image>();
    image.SetColor(color);
    // Keeps the full-screen image from catching the pointer.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

void Scene_Stage_Editor::Register(const std::string& stageId) {
    // The id is captured by value because the scene is built later, when the caller's string may
    // be gone. The struct Build returns is dropped here.
    Engine::SceneManager::RegisterScene(SceneName, [stageId] { Build(stageId); });
}

Scene_Stage_Editor Scene_Stage_Editor::Build(const std::string& stageId) {
    // Comes first so that the ruler's ApplySize can find the template by name.
    RegisterMarkTemplate();
    Scene_Stage_Editor scene;
    SceneObject::Create("Controller_Stage_Editor").AddComponent<Controller_Stage_Editor>();
    Engine::SceneObject* stageObject =
        Engine::Templates::Instantiate(std::string(Stages::Loader_Stage_Templates::TemplatePrefix) + stageId);
    // A missing stage is logged but does not stop the build: scene.stage stays null and the rest
    // of the scene is still made.
    if (stageObject) {
        stageObject->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        scene.stage = stageObject->GetComponent<Stages::BaseStage>();
    } else {
        Engine::Log::Error("Scene_Stage_Editor: no stage \"" + stageId + "\" is loaded to play");
    }
    BuildCamera(scene);
    SceneObject& canvasObject = SceneObject::Create("Canvas");
    canvasObject.AddComponent<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::Canvas>();
    // The image starts opaque black and must exist before the protector, whose Awake makes it
    // transparent.
    BuildProtector(scene, FullScreen("DarkBackground", canvasObject, {0, 0, 0, 1}));
    Engine::Image& flash = FullScreen("Flash", canvasObject, {1, 1, 1, 1});
    // Turns off the image alone; its object stays active.
    flash.SetEnabled(false);

    auto& level = SceneObject::Create("Controller_Stage_Editor_Level").AddComponent<Controller_Stage_Editor_Level>();
    level._flash = &flash;
    level._cameraController = scene.cameraController;
    level._touchController = scene.touch;
    level._playerController = scene.player;
    scene.level = &level;

    SceneObject& ruler = SceneObject::Create("Ruler");
    // At height 0 like the stage, so mark k stands k units above the stage's origin, left of the
    // centre.
    ruler.GetTransform().SetPosition({-3.2f, 0.0f, 0.0f});
    scene.ruler = &ruler.AddComponent<Ruler_Stage_Editor>();
    // No marks exist yet: they appear when ApplySize is called.
    scene.ruler->_prefab = MarkTemplate;
    return scene;
}

}  // namespace Vorn::StageEditor
