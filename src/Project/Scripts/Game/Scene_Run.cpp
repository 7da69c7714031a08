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
#include "engine/core/SceneObject.h"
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

SceneObject& Child(SceneObject& parent, const char* name, bool active = true) {
    SceneObject& o = SceneObject::Create(name, &parent.GetTransform());
    o.SetActive(active);
    return o;
}

Engine::SpriteRenderer& Sprite(SceneObject& o, const char* picture) {
    auto& r = o.AddComponent<Engine::SpriteRenderer>();
    r.SetSprite(Engine::Sprite::Named(picture));
    return r;
}

void BuildCamera(Scene_Run& run) {
    SceneObject& cam = SceneObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition(Controllers::Controller_Camera::kOrigin);
    run.camera = &cam.AddComponent<Engine::Camera>();
    auto& body = cam.AddComponent<Engine::Rigidbody2D>();
    body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
    auto& controller = cam.AddComponent<Controllers::Controller_Camera>();
    controller._mainCamera = run.camera;
    controller._rigidbody2D = &body;
    controller._bg = &Sprite(Child(cam, "Background"), "bg");
    controller._bgSeason = &Sprite(Child(cam, "BackgroundSeason", false), "bg_season");
    controller._bgSpace = &Sprite(Child(cam, "BackgroundSpace", false), "bg_space");
    controller._handAnim = &Child(cam, "HandAnim");
    SceneObject& confetti = Child(cam, "Confetti");
    auto& particles = confetti.AddComponent<Engine::ParticleSystem>();
    particles.SetPlayOnAwake(false);
    particles.SetLoop(false);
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
    SceneObject& charge = Child(balloon, "Charge", false);
    SceneObject& coverObject = Child(balloon, "Cover", false);
    coverObject.SetTag("PlayerBalloon");
    coverObject.AddComponent<Engine::CircleCollider2D>().SetRadius(0.9f);
    auto& cover = coverObject.AddComponent<Controllers::Controller_Cover>();
    auto& player = balloon.AddComponent<Controllers::Controller_Player>();
    player.ZuoqiSpriteRenderer = &skin;
    player.wavySprite = &wavy;
    player.Charge = &charge;
    player.Cover = &cover;
    player.coll = &collider;
    run.player = &player;
    run.cover = &cover;
}

void BuildLevelRunner(Scene_Run& run) {
    SceneObject& runner = SceneObject::Create("Controller_Level");
    auto& level = runner.AddComponent<Controllers::Controller_Level>();
    SceneObject& backgroundParent = SceneObject::Create("LevelBackgroundParent");
    SceneObject& background = Child(backgroundParent, "LevelBackground");
    Sprite(background, "level_bg");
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
    SceneObject& maskParent = SceneObject::Create("MaskParent");
    SceneObject& mask = Child(maskParent, "Mask", false);
    Sprite(mask, "mask");
    level._mask = &mask;
    level._maskGradient = &mask.AddComponent<UI::SpriteGradientOptimized>();
    level._bottomDecoration = &Sprite(SceneObject::Create("BottomDecoration"), "bottom");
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
