#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;

/// How a rotation tween reaches its end angles.
enum class RotateMode {
    Fast,           ///< the shortest way round, at most 180° per axis
    FastBeyond360,  ///< the exact difference, so 720° turns twice
};

/// Makers of tweens. Every tween made here is registered with TweenManager::Instance() and starts
/// moving in its next update (inside a runtime: the next tween phase). Shortcuts on engine objects
/// target the object they change (for Tweens::Kill) and die quietly when it is destroyed.
class Tweens {
public:
    /// Any value through a getter and a setter.
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(const T&)> setter, T endValue,
                                          float duration) {
        auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), std::move(endValue), duration);
        TweenManager::Instance().Add(t);
        return t;
    }
    /// An empty sequence.
    static SequencePtr NewSequence();
    /// Runs `callback` after `delay` seconds, by default in unscaled time.
    static SequencePtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    /// Kills the tweens of a target (TweenManager::Kill on the shared manager).
    static int Kill(const void* target, bool complete = false);

    // transforms
    static std::shared_ptr<Tweener<Vector3>> Move(Transform& t, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector3>> LocalMove(Transform& t, Vector3 to, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveX(Transform& t, float to, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveY(Transform& t, float to, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveZ(Transform& t, float to, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform& t, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform& t, float to, float duration);
    /// Local Euler angles in degrees.
    static std::shared_ptr<Tweener<Vector3>> LocalRotate(Transform& t, Vector3 to, float duration,
                                                         RotateMode mode = RotateMode::Fast);
    /// Adds `punch` to the scale and shakes back to where it was: `vibrato` swings, each smaller;
    /// `elasticity` 0..1 is how far a swing goes back past the start.
    static std::shared_ptr<Tweener<Vector3>> PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                                        float elasticity = 1.0f);

    // UI
    static std::shared_ptr<Tweener<Vector2>> AnchorPos(RectTransform& r, Vector2 to, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosX(RectTransform& r, float to, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosY(RectTransform& r, float to, float duration);
    static std::shared_ptr<Tweener<Vector3>> AnchorPos3D(RectTransform& r, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector2>> SizeDelta(RectTransform& r, Vector2 to, float duration);
    static std::shared_ptr<Tweener<float>> Fade(CanvasGroup& g, float to, float duration);
    /// The graphic's colour alpha (images, texts).
    static std::shared_ptr<Tweener<float>> Fade(Graphic& g, float to, float duration);
    static std::shared_ptr<Tweener<Color>> ColorTo(Graphic& g, Color to, float duration);
    static std::shared_ptr<Tweener<float>> FillAmount(Image& image, float to, float duration);

    // world renderers
    static std::shared_ptr<Tweener<Color>> ColorTo(SpriteRenderer& s, Color to, float duration);
    static std::shared_ptr<Tweener<float>> Fade(SpriteRenderer& s, float to, float duration);

    /// The punch offset at eased progress p: swings that shrink to 0 at p = 1.
    static float PunchWave(float p, int vibrato, float elasticity);
};

}  // namespace Engine
