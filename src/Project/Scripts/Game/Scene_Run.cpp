#include "Project/Scripts/Game/Scene_Run.h"

#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Controllers/Controller_Cover.h"
#include "Project/Scripts/Controllers/Controller_Game.h"
#include "Project/Scripts/Controllers/Controller_Level.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "Project/Scripts/Game/Area_Touch.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Game/Handler_Best_Line.h"
#include "Project/Scripts/Items/Skins/WavySprite.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/UI/SpriteGradientOptimized.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Camera.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

namespace Vorn::Game {

namespace {

using Engine::SceneObject;

const std::vector<Engine::Color> kConfettiColours = {
    {1.0f, 0.36f, 0.42f, 1.0f}, {1.0f, 0.8f, 0.2f, 1.0f},   {0.3f, 0.85f, 0.45f, 1.0f},
    {0.3f, 0.6f, 1.0f, 1.0f},   {0.75f, 0.45f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.2f, 1.0f},
};

SceneObject& Child(SceneObject& parent, const char* name, bool active = true) {
    SceneObject& o = SceneObject::Create(name, &parent.GetTransform());
    o.SetActive(active);
    return o;
}

// A particle system that waits to be played: it woke playing, as systems do by default.
Engine::ParticleSystem& OneShot(SceneObject& o) {
    auto& particles = o.AddComponent<Engine::ParticleSystem>();
    particles.SetPlayOnAwake(false);
    particles.SetLoop(false);
    particles.Stop(false);
    particles.Clear(false);
    return particles;
}

Engine::SpriteRenderer& Sprite(SceneObject& o, const char* picture) {
    auto& r = o.AddComponent<Engine::SpriteRenderer>();
    r.SetSprite(Engine::Sprite::Named(picture));
    return r;
}

// Behind everything the world draws: the level's background under the view's, which a run turns
// clear to let it through; the stages' own backgrounds draw at -10.
constexpr int kLevelBackgroundOrder = -110;
constexpr int kViewBackgroundOrder = -100;
constexpr int kMaskOrder = -95;
constexpr int kBottomDecorationOrder = -5;

// Half the view's height on this screen, as the camera takes it when it starts.
float HalfViewHeight() {
    return Controllers::Controller_Camera::OrthographicSizeFor(Engine::Screen::Width(), Engine::Screen::Height());
}

// A picture of w x h world units whose pivot is `pivot` (fractions of its size).
Engine::SpriteRenderer& Sized(SceneObject& o, const char* picture, float w, float h, Engine::Vector2 pivot, int order) {
    auto& r = o.AddComponent<Engine::SpriteRenderer>();
    const int pw = static_cast<int>(w * 100.0f), ph = static_cast<int>(h * 100.0f);
    r.SetSprite(Engine::Sprite::Create(picture, std::make_shared<Engine::Texture>(Engine::Texture{picture, pw, ph}),
                                       {0, 0, static_cast<float>(pw), static_cast<float>(ph)}, pivot));
    r.SetSortingOrder(order);
    return r;
}

// A mode's background: the whole view, riding with the camera far behind what it looks at.
Engine::SpriteRenderer& ViewBackground(SceneObject& camera, const char* name, const char* picture, bool active) {
    SceneObject& o = Child(camera, name, active);
    o.GetTransform().SetLocalPosition({0.0f, 0.0f, 20.0f});
    return Sized(o, picture, Controllers::Controller_Camera::kViewWidth, 2.0f * HalfViewHeight(), {0.5f, 0.5f},
                 kViewBackgroundOrder);
}

void BuildCamera(Scene_Run& run) {
    SceneObject& cam = SceneObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition(Controllers::Controller_Camera::kOrigin);
    run.camera = &cam.AddComponent<Engine::Camera>();
    // Where no background covers the view (under a short first stage once the sky is gone), the
    // menu's sky colour rather than a night blue.
    run.camera->SetBackgroundColor(UI::UIManager::kMenuBackgroundColor);
    auto& body = cam.AddComponent<Engine::Rigidbody2D>();
    body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
    auto& controller = cam.AddComponent<Controllers::Controller_Camera>();
    controller._mainCamera = run.camera;
    controller._rigidbody2D = &body;
    controller._bg = &ViewBackground(cam, "Background", "bg", true);
    controller._bgSeason = &ViewBackground(cam, "BackgroundSeason", "bg_season", false);
    controller._bgSpace = &ViewBackground(cam, "BackgroundSpace", "bg_space", false);
    controller._handAnim = &Child(cam, "HandAnim");
    // Confetti bursts up from the bottom of the view and rains back down for about three seconds.
    SceneObject& confetti = Child(cam, "Confetti");
    confetti.GetTransform().SetLocalPosition({0.0f, -7.0f, 5.0f});
    auto& particles = OneShot(confetti);
    particles.SetDuration(0.5f);
    particles.SetEmissionRate(240.0f);
    particles.SetStartLifetime(3.2f);
    particles.SetStartSpeed({9.0f, 13.5f});
    particles.SetGravityModifier(0.75f);
    particles.SetShapeAngle(70.0f);
    particles.SetStartSize({0.16f, 0.3f});
    particles.SetSpin(540.0f);
    particles.SetStartColors(kConfettiColours);
    particles.SetSpriteName("confetti");
    controller._confetti.emplace_back(&particles);
    run.cameraController = &controller;

    // The balloon rides with the camera; its colliders belong to the camera's body.
    SceneObject& balloon = Child(cam, "Balloon");
    balloon.SetTag("PlayerBalloon");
    balloon.GetTransform().SetLocalPosition({0.0f, Controllers::Controller_Player::kRestHeight, 10.0f});
    auto& collider = balloon.AddComponent<Engine::CircleCollider2D>();
    collider.SetRadius(0.5f);
    auto& skin = Sprite(balloon, "balloon");
    SceneObject& wavyObject = Child(balloon, "WavySprite");
    wavyObject.AddComponent<Engine::MeshFilter>();
    wavyObject.AddComponent<Engine::MeshRenderer>();
    auto& wavy = wavyObject.AddComponent<Items::Skins::WavySprite>();
    // The charge: a flame under the balloon and sparks streaming down from it.
    SceneObject& charge = Child(balloon, "Charge", false);
    SceneObject& flame = Child(charge, "Flame");
    flame.GetTransform().SetLocalPosition({0.0f, -0.75f, 0.0f});
    flame.GetTransform().SetLocalScale({0.6f, 0.8f, 1.0f});
    Sprite(flame, "effect_charge").SetSortingOrder(-1);
    auto& sparks = Child(charge, "Sparks").AddComponent<Engine::ParticleSystem>();
    sparks.GetTransform().SetLocalPosition({0.0f, -0.9f, 0.0f});
    sparks.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});  // the cone points down
    sparks.SetEmissionRate(40.0f);
    sparks.SetStartLifetime(0.5f);
    sparks.SetStartSpeed({2.5f, 4.5f});
    sparks.SetShapeAngle(40.0f);
    sparks.SetStartSize({0.1f, 0.2f});
    sparks.SetStartColors({{1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.6f, 0.2f, 1.0f}});
    sparks.SetSpriteName("particle_spark");
    // The shield: a bubble round the balloon while the cover holds (the collider is the cover's).
    SceneObject& coverObject = Child(balloon, "Cover", false);
    coverObject.SetTag("PlayerBalloon");
    coverObject.AddComponent<Engine::CircleCollider2D>().SetRadius(0.9f);
    SceneObject& bubble = Child(coverObject, "Bubble");
    bubble.GetTransform().SetLocalScale({1.9f, 1.9f, 1.0f});
    Sprite(bubble, "effect_shield").SetSortingOrder(5);
    // The pop of a death: shreds of the balloon flying out.
    auto& pop = OneShot(Child(balloon, "Pop"));
    pop.SetDuration(0.05f);
    pop.SetEmissionRate(600.0f);
    pop.SetStartLifetime(0.7f);
    pop.SetStartSpeed({3.0f, 6.5f});
    pop.SetGravityModifier(0.4f);
    pop.SetStartSize({0.15f, 0.3f});
    pop.SetSpin(360.0f);
    pop.SetStartColors({{0.95f, 0.35f, 0.45f, 1.0f}, Engine::Color::White(), {1.0f, 0.7f, 0.75f, 1.0f}});
    pop.SetSpriteName("particle_pop");
    auto& cover = coverObject.AddComponent<Controllers::Controller_Cover>();
    auto& player = balloon.AddComponent<Controllers::Controller_Player>();
    player.ZuoqiSpriteRenderer = &skin;
    player.wavySprite = &wavy;
    player.Charge = &charge;
    player.DeathPop = &pop;
    player.Cover = &cover;
    player.coll = &collider;
    run.player = &player;
    run.cover = &cover;
}

void BuildLevelRunner(Scene_Run& run) {
    SceneObject& runner = SceneObject::Create("Controller_Level");
    auto& level = runner.AddComponent<Controllers::Controller_Level>();
    // The Challenge background rises from its parent, two units per unit of vertical scale as the
    // stages count, and is wider than the view; a Challenge start scales and shows it.
    SceneObject& backgroundParent = SceneObject::Create("LevelBackgroundParent");
    backgroundParent.GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
    SceneObject& background = Child(backgroundParent, "LevelBackground", false);
    background.GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f});
    Sized(background, "level_bg", 2.0f, 2.0f, {0.5f, 0.0f}, kLevelBackgroundOrder);
    level._levelBackground = &background;
    level._levelBackgroundGradient = &background.AddComponent<UI::SpriteGradientOptimized>();
    level._finalLevelBackground = &Child(backgroundParent, "FinalLevelBackground", false);
    SceneObject& light = SceneObject::Create("VornBgLight");
    auto& lightSkeleton = light.AddComponent<Engine::SkeletonAnimation>();
    lightSkeleton.AddAnimation("vornLight", 1.0f);
    light.SetActive(false);
    level._lightSkeleton = &lightSkeleton;
    SceneObject& smileParent = SceneObject::Create("SmileParent");
    auto& smile = Child(smileParent, "Smile").AddComponent<Engine::SkeletonAnimation>();
    smile.AddAnimation("smlie", 1.0f);
    smileParent.SetActive(false);
    level._smileSkeleton = &smile;
    // The mask takes the background's shape, ten units of scale taller.
    SceneObject& maskParent = SceneObject::Create("MaskParent");
    maskParent.GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
    SceneObject& mask = Child(maskParent, "Mask", false);
    mask.GetTransform().SetLocalScale({4.0f, 11.0f, 1.0f});
    Sized(mask, "mask", 2.0f, 2.0f, {0.5f, 0.0f}, kMaskOrder);
    level._mask = &mask;
    level._maskGradient = &mask.AddComponent<UI::SpriteGradientOptimized>();
    // A strip of cloud along the bottom of the view, where a Challenge start puts it again: its
    // centre two units over the bottom edge, six in front of the camera.
    SceneObject& bottom = SceneObject::Create("BottomDecoration");
    const Engine::Vector3 origin = Controllers::Controller_Camera::kOrigin;
    bottom.GetTransform().SetPosition({origin.x, origin.y - HalfViewHeight() + 2.0f, origin.z + 6.0f});
    level._bottomDecoration = &Sized(bottom, "bottom", 8.0f, 4.0f, {0.5f, 0.5f}, kBottomDecorationOrder);
    run.level = &level;
}

void BuildSound(Scene_Run& run) {
    SceneObject& soundObject = SceneObject::Create("Controller_Sound");
    SceneObject& music = Child(soundObject, "BGM");
    auto& bgm = music.AddComponent<Engine::AudioSource>();
    bgm.SetLoop(true);
    // The menu's music: the sound controller starts it with the scene when sound is on.
    bgm.SetClip(Engine::AudioClip::Load("VornThemeSong"));
    auto& sfx = Child(soundObject, "SFX").AddComponent<Engine::AudioSource>();
    auto& sound = soundObject.AddComponent<Controllers::Controller_Sound>();
    sound.bgmAudioSource = &bgm;
    sound.sfxAudioSource = &sfx;
    run.sound = &sound;
}

}  // namespace

Scene_Run Scene_Run::Build() {
    Scene_Run run;
    BuildSound(run);
    BuildCamera(run);
    SceneObject& touchObject = SceneObject::Create("Controller_Touch");
    run.touch = &touchObject.AddComponent<Controllers::Controller_Touch>();
    SceneObject::Create("TouchArea").AddComponent<Area_Touch>().touch = run.touch;
    SceneObject& line = SceneObject::Create("BestLine");
    line.GetTransform().SetPosition({0.0f, kBestLineStartY, 0.0f});
    run.bestLine = &line.AddComponent<Handler_Best_Line>();
    // A thin line across the view with the best score standing on it at the left.
    auto& mark = Child(line, "Line").AddComponent<Engine::SpriteRenderer>();
    mark.SetSprite(Engine::Sprite::Create(
        "best_line", std::make_shared<Engine::Texture>(Engine::Texture{"best_line", 750, 6}), {0, 0, 750, 6}));
    mark.SetColor({1, 1, 1, 0.8f});
    SceneObject& scoreObject = Child(line, "BestScore");
    scoreObject.GetTransform().SetLocalPosition({-2.6f, 0.35f, 0.0f});
    auto& score = scoreObject.AddComponent<Engine::TextMesh>();
    score.SetCharacterSize(0.45f);
    score.SetColor({1, 1, 1, 0.9f});
    run.bestLine->_bestScore = &score;
    // Shown by the run's start when there is a best to beat; never over the menu.
    line.SetActive(false);
    run.score = &SceneObject::Create("Controller_Score").AddComponent<Controller_Score>();
    BuildLevelRunner(run);
    run.game = &SceneObject::Create("Controller_Game").AddComponent<Controllers::Controller_Game>();
    return run;
}

}  // namespace Vorn::Game
