#pragma once
// UI and animation helpers of Expansion: animator clips as tasks, rectangles and anchor presets,
// extra canvases, scroll moves, image alpha, button listeners, gradients, sprites and textures.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Delegate.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"

namespace KQ::Expansion {

// animation (layer 0 throughout)
/// With an empty name the animator's first clip; otherwise the first clip of that name, or none.
std::optional<Engine::AnimationClip> GetClip(const Engine::Animator& animator, const std::string& clipName = "");
/// The current state is clipName and has played through at least once.
bool IsFullyPlayed(const Engine::Animator& animator, const std::string& clipName);
/// Plays the clip (default: the first) from `progress`, then advances it by length × progress seconds.
void SetProgress(Engine::Animator& animator, float progress, const std::optional<Engine::AnimationClip>& clip = {});
/// Enables the animator, calls afterShow, rewinds a given clip, waits its length over the state's
/// speed (unscaled when ignoreTimeScale), calls beforeHide and disables the animator. Cancelled by
/// the token during the wait: the animator stays enabled and beforeHide is not called.
Engine::Task<> PlayAnimator(Engine::Animator& animator, std::optional<Engine::AnimationClip> clip = {},
                            std::function<void()> afterShow = nullptr, std::function<void()> beforeHide = nullptr,
                            bool ignoreTimeScale = true, Engine::CancellationToken token = {});
/// Completes after `delay` unscaled seconds; onComplete runs when the rest of the clip has played.
/// The animator is not enabled here.
Engine::Task<> PlayWithoutEnable(Engine::Animator& animator, float delay = 0.0f,
                                 std::optional<Engine::AnimationClip> clip = {},
                                 std::function<void()> onComplete = nullptr);

// rectangles
void SetSizeDeltaWidth(Engine::RectTransform& rect, float width);
void SetSizeDeltaHeight(Engine::RectTransform& rect, float height);
/// One coordinate of the three-dimensional anchored position.
void SetRectPositionX(Engine::RectTransform& rect, float x);
void SetRectPositionY(Engine::RectTransform& rect, float y);
void SetRectPositionZ(Engine::RectTransform& rect, float z);
/// Applies an anchor preset with its pivot, then places the rectangle by x, y, width and height.
void SetAnchors(Engine::RectTransform& rect, AnchorsType type, float x, float y, float width, float height);

// canvases
/// Gives the object a sorting canvas (show) or turns its sorting override off. Null for a null object.
Engine::Canvas* AddCanvas(Engine::SceneObject* obj, bool show, int order = 0, Engine::Canvas* canvas = nullptr,
                          const std::string& layer = "Default", bool canClick = true);
/// Removes the object's raycaster, then its canvas.
void RemoveCanvas(Engine::SceneObject* obj);

// scroll views: each stops the content's tweens, waits for the layout of this frame, then moves
// the content by min(|target| − offset, total − viewLength), at least 0
void Move_NoTween(Engine::ScrollRect& scroll, std::function<float()> target, std::function<float()> total,
                  std::function<float()> viewLength, bool isX = true, float offset = 100.0f, float speed = 2000.0f,
                  std::function<void()> completed = nullptr);
/// As Move_NoTween, tweened at `speed` units per second.
void Move(Engine::ScrollRect& scroll, std::function<float()> target, std::function<float()> total,
          std::function<float()> viewLength, bool isX = true, float offset = 100.0f, float speed = 2000.0f,
          std::function<void()> completed = nullptr);
/// Both axes; a zero offset stands for (100, 100).
void Move(Engine::ScrollRect& scroll, std::function<Engine::Vector2()> target, std::function<Engine::Vector2()> total,
          std::function<Engine::Vector2()> viewLength, Engine::Vector2 offset = {}, float speed = 2000.0f,
          std::function<void()> completed = nullptr);

// images and buttons
void SetAlpha(Engine::Image& image, float alpha);
/// Removes every click listener, then adds the action. Nothing for a null button.
void ClearAndAddListener(Engine::Button* button, const Engine::Delegate<void()>& action);
/// Leaves the action registered exactly once. Nothing for a null button.
void RemoveAndAddListener(Engine::Button* button, const Engine::Delegate<void()>& action);

// colours, sprites and textures
/// A gradient preset; the two-colour modes repeat topLeft and bottomRight, the single mode keeps white.
std::shared_ptr<Engine::ColorGradient> GetGradient(Engine::ColorGradient::Mode mode, const std::string& topLeft,
                                                   const std::string& bottomRight, const std::string& topRight = "",
                                                   const std::string& bottomLeft = "");
/// A sprite over the whole texture, pivot at the lower-left corner.
Engine::SpritePtr ToSprite(const std::shared_ptr<const Engine::Texture>& texture);
/// A new texture of the sprite rectangle's size (truncated). The texture model holds no pixels.
std::shared_ptr<Engine::Texture> ToTexture2D(const Engine::SpritePtr& sprite);

}  // namespace KQ::Expansion
