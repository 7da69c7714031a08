/*
 * Plays animator clips, places rectangles, scrolls content to a target and sets up canvases,
 * buttons, gradients and sprites. The waiting functions are coroutines that keep an engine handle
 * across a wait and look the object up again afterwards, since it may be destroyed meanwhile.
 * Scroll moves share one path: Move or Move_NoTween starts MoveAxis or MoveBoth, which awaits
 * Prepare, measures through the caller's callbacks and then sets or tweens the content's position.
 */
#include "Plugins/KQ/Runtime/Expansion_UI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tasks.h"
#include "engine/tween/Tweens.h"

namespace KQ::Expansion {

using Engine::RectTransform;
using Engine::Vector2;

// animation

std::optional<Engine::AnimationClip> GetClip(const Engine::Animator& animator, const std::string& clipName) {
    const auto clips = animator.Clips();
    if (clips.empty()) return std::nullopt;
    // An empty name selects the first clip; the players below use this when the caller gives no
    // clip.
    if (clipName.empty()) return clips.front();
    for (const auto& clip : clips)
        if (clip.name == clipName) return clip;
    return std::nullopt;
}

// Looks at layer 0 only. A normalized time of 1 is one whole pass, so 0.99 in the right state is
// still unfinished.
bool IsFullyPlayed(const Engine::Animator& animator, const std::string& clipName) {
    const auto state = animator.GetCurrentAnimatorStateInfo(0);
    return state.IsName(clipName) && state.normalizedTime >= 1.0f;
}

// Does nothing when there is neither a given clip nor a first one. The clip's name is passed to
// Play as a state name, so a state must be named like its clip.
void SetProgress(Engine::Animator& animator, float progress, const std::optional<Engine::AnimationClip>& clip) {
    const auto chosen = clip ? clip : GetClip(animator, "");
    if (!chosen) return;
    animator.Play(chosen->name, 0, progress);
    animator.Update(chosen->length * progress);
}

// Enables the animator, waits for one pass of the clip and disables it again. afterShow runs
// before the rewind, beforeHide after the wait. If the animator is destroyed during the wait,
// beforeHide is not called.
Engine::Task<> PlayAnimator(Engine::Animator& animator, std::optional<Engine::AnimationClip> clip,
                            std::function<void()> afterShow, std::function<void()> beforeHide, bool ignoreTimeScale,
                            Engine::CancellationToken token) {
    const Engine::Handle<Engine::Animator> handle(&animator);
    // Noted before the fallback fills clip, because only a clip the caller chose is rewound.
    const bool wasGiven = clip.has_value();
    if (!clip) clip = GetClip(animator, "");
    animator.SetEnabled(true);
    if (afterShow) afterShow();
    if (wasGiven) SetProgress(animator, 0.0f, clip);
    const float speed = animator.GetCurrentAnimatorStateInfo(0).speed;
    const float length = clip ? clip->length : 0.0f;
    // Speed 0 would divide by zero, so there is no wait. The absolute value keeps the wait
    // positive for backward play: a 2 second clip at speed -0.5 takes 2 / 0.5 = 4 seconds.
    if (speed != 0.0f) {
        const double seconds = length / std::fabs(speed);
        if (ignoreTimeScale) co_await Engine::Tasks::DelayUnscaled(seconds, token);
        else co_await Engine::Tasks::Delay(seconds, token);
    }
    Engine::Animator* alive = handle.Get();
    if (!alive) co_return;
    const std::string name = clip ? clip->name : std::string();
    if (!IsFullyPlayed(*alive, name))
        Engine::Log::Info(GetFullName(alive->GetSceneObject()) + ":动画" + name + "未完整播放完毕");
    if (beforeHide) beforeHide();
    alive->SetEnabled(false);
}

namespace {
// Runs detached from PlayWithoutEnable, so it owns copies of the handle, name and callback.
// onComplete runs even when the animator is gone.
Engine::Task<> FinishClip(Engine::Handle<Engine::Animator> handle, double remainder, std::string name,
                          std::function<void()> onComplete) {
    co_await Engine::Tasks::DelayUnscaled(remainder);
    if (auto* animator = handle.Get(); animator && !IsFullyPlayed(*animator, name))
        Engine::Log::Info("动画" + name + "未完整播放完毕");
    if (onComplete) onComplete();
}
}  // namespace

// Resumes its awaiter after delay seconds, while onComplete waits for the clip's end. With a 2
// second clip and a delay of 0.5, the awaiter goes on after 0.5 seconds and FinishClip waits the
// other 1.5, both in unscaled time.
Engine::Task<> PlayWithoutEnable(Engine::Animator& animator, float delay, std::optional<Engine::AnimationClip> clip,
                                 std::function<void()> onComplete) {
    if (!clip) clip = GetClip(animator, "");
    else SetProgress(animator, 0.0f, clip);
    const float length = clip ? clip->length : 0.0f;
    const std::string name = clip ? clip->name : std::string();
    const Engine::Handle<Engine::Animator> handle(&animator);
    co_await Engine::Tasks::DelayUnscaled(delay);
    FinishClip(handle, static_cast<double>(length - delay), name, std::move(onComplete)).Forget();
}

// rectangles

void SetSizeDeltaWidth(RectTransform& rect, float width) { rect.SetSizeDelta({width, rect.SizeDelta().y}); }

void SetSizeDeltaHeight(RectTransform& rect, float height) { rect.SetSizeDelta({rect.SizeDelta().x, height}); }

void SetRectPositionX(RectTransform& rect, float x) {
    auto p = rect.AnchoredPosition3D();
    rect.SetAnchoredPosition3D({x, p.y, p.z});
}

void SetRectPositionY(RectTransform& rect, float y) {
    auto p = rect.AnchoredPosition3D();
    rect.SetAnchoredPosition3D({p.x, y, p.z});
}

void SetRectPositionZ(RectTransform& rect, float z) {
    auto p = rect.AnchoredPosition3D();
    rect.SetAnchoredPosition3D({p.x, p.y, z});
}

// The meaning of the four numbers depends on the type. On an axis that doesn't stretch, x or y is
// the anchored position and width or height the size. On a stretched axis they are distances
// inwards from the parent's edges: x from the left, width from the right, y from the top, height
// from the bottom.
void SetAnchors(RectTransform& rect, AnchorsType type, float x, float y, float width, float height) {
    using Edge = RectTransform::Edge;
    using Axis = RectTransform::Axis;
    // Must run before the setters below, whose values are measured from the anchors and the pivot.
    const auto preset = [&](Vector2 min, Vector2 max, Vector2 pivot) {
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
        rect.SetPivot(pivot);
    };
    const auto size = [&] {
        rect.SetSizeWithCurrentAnchors(Axis::Horizontal, width);
        rect.SetSizeWithCurrentAnchors(Axis::Vertical, height);
    };
    const auto position = [&] { rect.SetAnchoredPosition({x, y}); };
    const auto offsetMinX = [&](float v) { rect.SetOffsetMin({v, rect.OffsetMin().y}); };
    const auto offsetMaxX = [&](float v) { rect.SetOffsetMax({v, rect.OffsetMax().y}); };
    const auto offsetMinY = [&](float v) { rect.SetOffsetMin({rect.OffsetMin().x, v}); };
    const auto offsetMaxY = [&](float v) { rect.SetOffsetMax({rect.OffsetMax().x, v}); };
    switch (type) {
        case AnchorsType::Top_Left:
            preset({0, 1}, {0, 1}, {0, 1});
            size();
            position();
            break;
        case AnchorsType::Top_Center:
            preset({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
            rect.SetInsetAndSizeFromParentEdge(Edge::Top, 0, height);
            rect.SetSizeWithCurrentAnchors(Axis::Horizontal, width);
            position();
            break;
        case AnchorsType::Top_Right:
            preset({1, 1}, {1, 1}, {1, 1});
            size();
            position();
            break;
        case AnchorsType::Top_Stretch:
            preset({0, 1}, {1, 1}, {0.5f, 1});
            // The inset grows downwards but y grows upwards, hence the sign: y = -20 puts the top
            // edge 20 units below the parent's.
            rect.SetInsetAndSizeFromParentEdge(Edge::Top, -y, height);
            offsetMinX(x);
            offsetMaxX(-width);
            break;
        case AnchorsType::Center_Left:
            preset({0, 0.5f}, {0, 0.5f}, {0, 0.5f});
            size();
            position();
            break;
        case AnchorsType::Center_Center:
            preset({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
            rect.SetSizeDelta({width, height});
            position();
            break;
        case AnchorsType::Center_Right:
            preset({1, 0.5f}, {1, 0.5f}, {1, 0.5f});
            size();
            position();
            break;
        case AnchorsType::Center_Stretch:
            preset({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f});
            rect.SetSizeWithCurrentAnchors(Axis::Vertical, height);
            offsetMinX(x);
            offsetMaxX(-width);
            // The offsets have just determined the anchored x, so it is read back; writing the
            // parameter x here would shift the stretched rectangle. Stretch_Center keeps its y in
            // the same way.
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
            break;
        case AnchorsType::Bottom_Left:
            preset({0, 0}, {0, 0}, {0, 0});
            size();
            position();
            break;
        case AnchorsType::Bottom_Center:
            preset({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
            rect.SetInsetAndSizeFromParentEdge(Edge::Bottom, 0, height);
            rect.SetSizeWithCurrentAnchors(Axis::Horizontal, width);
            position();
            break;
        case AnchorsType::Bottom_Right:
            preset({1, 0}, {1, 0}, {1, 0});
            size();
            position();
            break;
        case AnchorsType::Bottom_Stretch:
            preset({0, 0}, {1, 0}, {0.5f, 0});
            rect.SetInsetAndSizeFromParentEdge(Edge::Bottom, y, height);
            offsetMinX(x);
            offsetMaxX(-width);
            break;
        case AnchorsType::Stretch_Left:
            preset({0, 0}, {0, 1}, {0, 0.5f});
            rect.SetInsetAndSizeFromParentEdge(Edge::Left, x, width);
            offsetMinY(height);
            offsetMaxY(-y);
            break;
        case AnchorsType::Stretch_Center:
            preset({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f});
            offsetMinY(height);
            offsetMaxY(-y);
            rect.SetSizeWithCurrentAnchors(Axis::Horizontal, width);
            rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
            break;
        case AnchorsType::Stretch_Right:
            preset({1, 0}, {1, 1}, {1, 0.5f});
            rect.SetInsetAndSizeFromParentEdge(Edge::Right, -x, width);
            offsetMinY(height);
            offsetMaxY(-y);
            break;
        case AnchorsType::Stretch_Stretch:
            preset({0, 0}, {1, 1}, {0.5f, 0.5f});
            // With x 10, y 20, width 30 and height 40 the offsets are (10, 40) and (-30, -20),
            // leaving 10 units free on the left, 40 below, 30 on the right and 20 above.
            rect.SetOffsetMin({x, height});
            rect.SetOffsetMax({-width, -y});
            break;
        default: break;
    }
}

// canvases

Engine::Canvas* AddCanvas(Engine::SceneObject* obj, bool show, int order, Engine::Canvas* /*canvas*/,
                          const std::string& layer, bool canClick) {
    if (!obj) return nullptr;
    Engine::Canvas* existing = obj->GetComponent<Engine::Canvas>();
    if (!obj->ActiveInHierarchy()) Engine::Log::Error("[Expansion]改变 " + obj->Name() + " overrideSorting 失败");
    // Hiding adds no canvas: it only turns override sorting off on an existing one, and returns
    // null when there is none.
    if (!show) {
        if (existing) existing->SetOverrideSorting(false);
        return existing;
    }
    Engine::Canvas& canvas = existing ? *existing : obj->AddComponent<Engine::Canvas>();
    canvas.SetEnabled(true);
    canvas.SetOverrideSorting(true);
    if (layer != "Default" && !obj->ActiveInHierarchy())
        Engine::Log::Error("改变 " + obj->Name() + " Canvas Layer 失败");
    canvas.SetSortingOrder(order);
    canvas.SetSortingLayerName(layer);
    auto& raycaster = TryGetCompontent<Engine::GraphicRaycaster>(*obj);
    // The raycaster is added even when clicks are unwanted, then disabled; a later call with
    // canClick true enables the same one.
    raycaster.SetEnabled(canClick);
    canvas.SetAdditionalShaderChannels(canvas.AdditionalShaderChannels() | Engine::Canvas::kTexCoord1);
    return &canvas;
}

void RemoveCanvas(Engine::SceneObject* obj) {
    if (!obj) return;
    // The reverse of the order in which AddCanvas adds the two.
    if (auto* raycaster = obj->GetComponent<Engine::GraphicRaycaster>()) Engine::Runtime::Current().Destroy(*raycaster);
    if (auto* canvas = obj->GetComponent<Engine::Canvas>()) Engine::Runtime::Current().Destroy(*canvas);
}

// scroll views

namespace {

// How far the content moves along one axis, kept between 0 and the scrollable length. With total
// 1200, view 400 and offset 100, target -500 gives min(400, 800) = 400 and target -1000 gives
// min(900, 800) = 800. Content shorter than the view gives 0.
float Distance(float target, float total, float viewLength, float offset) {
    const float d = std::min(std::fabs(target) - offset, total - viewLength);
    return d < 0.0f ? 0.0f : d;
}

/// Stops the content's tweens and waits for this frame's layout (the next task step comes after it).
Engine::Task<RectTransform*> Prepare(Engine::Handle<Engine::ScrollRect> scroll) {
    // Stopped before the wait, or an earlier move would go on changing the position.
    if (auto* s = scroll.Get(); s && s->Content()) {
        Engine::Tweens::Kill(s->Content());
        Engine::Tweens::Kill(&s->Content()->GetTransform());
    }
    co_await Engine::Tasks::NextFrame();
    Engine::ScrollRect* s = scroll.Get();
    // On null the callers stop without calling completed.
    co_return s ? s->Content() : nullptr;
}

Engine::Task<> MoveAxis(Engine::Handle<Engine::ScrollRect> scroll, std::function<float()> target,
                        std::function<float()> total, std::function<float()> viewLength, bool isX, float offset,
                        float speed, bool tweened, std::function<void()> completed) {
    RectTransform* content = co_await Prepare(scroll);
    if (!content) co_return;
    // The callbacks are called only now, after the layout, so they can measure up-to-date sizes.
    const float d = Distance(target(), total(), viewLength(), offset);
    // Content moves left (negative x) to show what lies further right, and up (positive y) to show
    // what lies below.
    const float value = isX ? -d : d;
    if (!tweened) {
        const Vector2 p = content->AnchoredPosition();
        content->SetAnchoredPosition(isX ? Vector2{value, p.y} : Vector2{p.x, value});
        if (completed) completed();
        co_return;
    }
    auto tween =
        isX ? Engine::Tweens::AnchorPosX(*content, value, speed) : Engine::Tweens::AnchorPosY(*content, value, speed);
    // Makes the tween take speed as units per second, not as a duration: 400 units at speed 2000
    // last 0.2 seconds.
    tween->SetSpeedBased();
    if (completed) tween->OnComplete(std::move(completed));
}

Engine::Task<> MoveBoth(Engine::Handle<Engine::ScrollRect> scroll, std::function<Vector2()> target,
                        std::function<Vector2()> total, std::function<Vector2()> viewLength, Vector2 offset,
                        float speed, std::function<void()> completed) {
    RectTransform* content = co_await Prepare(scroll);
    if (!content) co_return;
    // A zero offset selects 100 on both axes; one with a single zero, such as (0, 50), is used as
    // given.
    if (std::sqrt(offset.x * offset.x + offset.y * offset.y) < 1e-5f) offset = {100.0f, 100.0f};
    const Vector2 t = target();
    const Vector2 all = total();
    const Vector2 view = viewLength();
    const float a = Distance(t.x, all.x, view.x, offset.x);
    const float b = Distance(t.y, all.y, view.y, offset.y);
    auto tween = Engine::Tweens::AnchorPos(*content, {-a, b}, speed);
    tween->SetSpeedBased();
    if (completed) tween->OnComplete(std::move(completed));
}

}  // namespace

// The jump still comes after Prepare's wait, so the content has not moved yet when this returns.
// completed runs right after the jump.
void Move_NoTween(Engine::ScrollRect& scroll, std::function<float()> target, std::function<float()> total,
                  std::function<float()> viewLength, bool isX, float offset, float speed,
                  std::function<void()> completed) {
    MoveAxis(&scroll, std::move(target), std::move(total), std::move(viewLength), isX, offset, speed, false,
             std::move(completed))
        .Forget();
}

void Move(Engine::ScrollRect& scroll, std::function<float()> target, std::function<float()> total,
          std::function<float()> viewLength, bool isX, float offset, float speed, std::function<void()> completed) {
    MoveAxis(&scroll, std::move(target), std::move(total), std::move(viewLength), isX, offset, speed, true,
             std::move(completed))
        .Forget();
}

void Move(Engine::ScrollRect& scroll, std::function<Vector2()> target, std::function<Vector2()> total,
          std::function<Vector2()> viewLength, Vector2 offset, float speed, std::function<void()> completed) {
    MoveBoth(&scroll, std::move(target), std::move(total), std::move(viewLength), offset, speed, std::move(completed))
        .Forget();
}

// images and buttons

void SetAlpha(Engine::Image& image, float alpha) {
    Engine::Color c = image.GetColor();
    c.a = alpha;
    image.SetColor(c);
}

// Handlers added elsewhere are dropped too; RemoveAndAddListener keeps them.
void ClearAndAddListener(Engine::Button* button, const Engine::Delegate<void()>& action) {
    if (!button) return;
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(action);
}

// Removing the same action first keeps repeated calls from making one click run it twice. This
// relies on the delegates comparing equal.
void RemoveAndAddListener(Engine::Button* button, const Engine::Delegate<void()>& action) {
    if (!button) return;
    button->OnClick().RemoveListener(action);
    button->OnClick().AddListener(action);
}

// colours, sprites and textures

std::shared_ptr<Engine::ColorGradient> GetGradient(Engine::ColorGradient::Mode mode, const std::string& topLeft,
                                                   const std::string& bottomRight, const std::string& topRight,
                                                   const std::string& bottomLeft) {
    using Mode = Engine::ColorGradient::Mode;
    auto preset = std::make_shared<Engine::ColorGradient>();
    preset->colorMode = mode;
    std::string tr = topRight;
    std::string bl = bottomLeft;
    // These two modes ignore the topRight and bottomLeft arguments.
    if (mode == Mode::HorizontalGradient || mode == Mode::VerticalGradient) {
        tr = topLeft;
        bl = bottomRight;
    }
    // Single mode parses none of the texts and keeps the gradient's default corners. Otherwise an
    // unreadable text makes its corner white.
    if (mode != Mode::Single) {
        preset->topLeft = HexToColor(topLeft);
        preset->topRight = HexToColor(tr);
        preset->bottomLeft = HexToColor(bl);
        preset->bottomRight = HexToColor(bottomRight);
    }
    return preset;
}

Engine::SpritePtr ToSprite(const std::shared_ptr<const Engine::Texture>& texture) {
    if (!texture) return nullptr;
    // Covers the whole texture, with the pivot at its lower left corner.
    return Engine::Sprite::Create(
        texture->name, texture,
        Engine::Rect(0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)), {0.0f, 0.0f});
}

std::shared_ptr<Engine::Texture> ToTexture2D(const Engine::SpritePtr& sprite) {
    if (!sprite) return nullptr;
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = sprite->Name();
    // The cast drops fractions: a width of 63.5 becomes 63.
    texture->width = static_cast<int>(sprite->TextureRect().width);
    texture->height = static_cast<int>(sprite->TextureRect().height);
    return texture;
}

}  // namespace KQ::Expansion
