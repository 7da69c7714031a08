/*
 * Builds ready-made tweens by pairing a getter and a setter on an engine object with the generic
 * Tweener. The object shortcuts all end in Make, which registers the tween through Tweens::To and
 * then gives it a liveness check and a kill target. Their lambdas hold raw pointers, so they
 * depend on that check running before each read or write. Fast rotation and the punch use the same
 * path and replace only the interpolation, while sequences are just created and handed to the
 * shared manager.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Each shortcut checks its object is still alive before touching it.
std::function<bool()> AliveCheck(const Object& object) {
    // The closure keeps a handle and not the reference, because it is called long after this
    // function returns, when the object may already be destroyed.
    Handle<Object> h(&object);
    return [h] { return h.IsAlive(); };
}

// `owner` is the object whose life is checked, `target` the address that Tweens::Kill matches.
// Callers must name T explicitly, since a lambda cannot deduce a std::function parameter.
template <class T>
std::shared_ptr<Tweener<T>> Make(const Object& owner, const void* target, std::function<T()> get,
                                 std::function<void(const T&)> set, T to, float duration) {
    // The tween is already registered at this point, before its check and target are set; both
    // must be in place by the manager's next update.
    auto t = Tweens::To<T>(std::move(get), std::move(set), to, duration);
    t->SetAliveCheck(AliveCheck(owner));
    t->SetTarget(target);
    return t;
}

// A transform is guarded through its scene object, whereas the UI and sprite shortcuts pass the
// component itself as owner.
const Object& OwnerOf(const Transform& t) { return t.GetSceneObject(); }

// Brings an angle into the range -180 to 180. fmod keeps the sign of its dividend, so a negative
// remainder is lifted by 360: 270 gives 450, then 90, then -90; -200 gives -20, then 340, then
// 160. Exactly 180 comes out as -180.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}

}  // namespace

// The sequence is registered while still empty, so callers append steps to one the manager already
// holds.
SequencePtr Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    TweenManager::Instance().Add(s);
    return s;
}

// The delay is an interval step with the callback behind it. No target or alive check is attached
// here, so a callback that touches an object has to guard it, or the caller has to kill the
// returned sequence in time.
SequencePtr Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return NewSequence()->AppendInterval(delay)->AppendCallback(std::move(callback))->SetUpdate(ignoreTimeScale);
}

int Tweens::Kill(const void* target, bool complete) { return TweenManager::Instance().Kill(target, complete); }

std::shared_ptr<Tweener<Vector3>> Tweens::Move(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return Make<Vector3>(
        OwnerOf(t), p, [p] { return p->Position(); }, [p](const Vector3& v) { p->SetPosition(v); }, to, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return Make<Vector3>(
        OwnerOf(t), p, [p] { return p->LocalPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, to,
        duration);
}

namespace {
// `axis` is 0 for x, 1 for y and anything else for z.
std::shared_ptr<Tweener<float>> LocalAxis(Transform& t, int axis, float to, float duration) {
    Transform* p = &t;
    auto get = [p, axis] {
        Vector3 v = p->LocalPosition();
        return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
    };
    // The position is read again on each write, so the other two axes keep what other code has set
    // meanwhile and tweens on different axes can run side by side.
    auto set = [p, axis](const float& value) {
        Vector3 v = p->LocalPosition();
        (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
        p->SetLocalPosition(v);
    };
    return Make<float>(OwnerOf(t), p, get, set, to, duration);
}
}  // namespace

std::shared_ptr<Tweener<float>> Tweens::LocalMoveX(Transform& t, float to, float duration) {
    return LocalAxis(t, 0, to, duration);
}
std::shared_ptr<Tweener<float>> Tweens::LocalMoveY(Transform& t, float to, float duration) {
    return LocalAxis(t, 1, to, duration);
}
std::shared_ptr<Tweener<float>> Tweens::LocalMoveZ(Transform& t, float to, float duration) {
    return LocalAxis(t, 2, to, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return Make<Vector3>(
        OwnerOf(t), p, [p] { return p->LocalScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, to, duration);
}

// All three axes go to the same value, so uneven proportions even out on the way: from (1, 2, 1)
// to 3 the halfway scale is (2, 2.5, 2).
std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3{to, to, to}, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::LocalRotate(Transform& t, Vector3 to, float duration, RotateMode mode) {
    Transform* p = &t;
    auto tween = Make<Vector3>(
        OwnerOf(t), p, [p] { return p->LocalEulerAngles(); }, [p](const Vector3& v) { p->SetLocalEulerAngles(v); }, to,
        duration);
    // Only Fast gets a shape; FastBeyond360 keeps the Tweener's plain lerp on each angle. From 350
    // to 10 the difference of -340 wraps to 20, so the angle runs up to 370, which is the same
    // direction as 10.
    if (mode == RotateMode::Fast) {
        tween->SetShape([](const Vector3& from, const Vector3& end, float e) {
            Vector3 d{WrapDegrees(end.x - from.x), WrapDegrees(end.y - from.y), WrapDegrees(end.z - from.z)};
            return from + d * e;
        });
    }
    return tween;
}

// A sine with one half-period per swing, damped by 1 - p. With vibrato 2 and elasticity 0.5, p =
// 0.25 gives 1 * 0.75 = 0.75 and p = 0.75 gives -0.5 * 0.25 = -0.125.
float Tweens::PunchWave(float p, int vibrato, float elasticity) {
    // With zero swings the sine would be 0 throughout, and a negative count would flip its sign.
    int swings = vibrato < 1 ? 1 : vibrato;
    float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * p);
    // Elasticity scales only the swings below the start: 0 removes them, 1 leaves them at full
    // depth.
    if (wave < 0.0f) wave *= elasticity;
    return wave * (1.0f - p);
}

std::shared_ptr<Tweener<Vector3>> Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                                                     float elasticity) {
    auto tween = Scale(t, t.LocalScale(), duration);
    // Linear easing makes `e` the plain fraction of time, so the swings are evenly spaced; another
    // ease set on the returned tween would bunch them.
    tween->SetEase(Ease::Linear);
    // The end value is only a placeholder: the punch starts and ends where the scale stands.
    tween->SetShape([punch, vibrato, elasticity](const Vector3& from, const Vector3&, float e) {
        // `from` is the scale read when the tween starts, so a punch that begins halfway through
        // another scale tween returns to that halfway scale.
        return from + punch * PunchWave(e, vibrato, elasticity);
    });
    return tween;
}

std::shared_ptr<Tweener<Vector2>> Tweens::AnchorPos(RectTransform& r, Vector2 to, float duration) {
    RectTransform* p = &r;
    return Make<Vector2>(
        r, p, [p] { return p->AnchoredPosition(); }, [p](const Vector2& v) { p->SetAnchoredPosition(v); }, to,
        duration);
}

std::shared_ptr<Tweener<float>> Tweens::AnchorPosX(RectTransform& r, float to, float duration) {
    RectTransform* p = &r;
    return Make<float>(
        r, p, [p] { return p->AnchoredPosition().x; },
        [p](const float& x) {
            // The current y is read at each write, which lets a separate tween drive it at the
            // same time.
            p->SetAnchoredPosition({x, p->AnchoredPosition().y});
        },
        to, duration);
}

std::shared_ptr<Tweener<float>> Tweens::AnchorPosY(RectTransform& r, float to, float duration) {
    RectTransform* p = &r;
    return Make<float>(
        r, p, [p] { return p->AnchoredPosition().y; },
        [p](const float& y) {
            p->SetAnchoredPosition({p->AnchoredPosition().x, y});
        },
        to, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::AnchorPos3D(RectTransform& r, Vector3 to, float duration) {
    RectTransform* p = &r;
    return Make<Vector3>(
        r, p, [p] { return p->AnchoredPosition3D(); }, [p](const Vector3& v) { p->SetAnchoredPosition3D(v); }, to,
        duration);
}

std::shared_ptr<Tweener<Vector2>> Tweens::SizeDelta(RectTransform& r, Vector2 to, float duration) {
    RectTransform* p = &r;
    return Make<Vector2>(
        r, p, [p] { return p->SizeDelta(); }, [p](const Vector2& v) { p->SetSizeDelta(v); }, to, duration);
}

// SetAlpha clamps to 0..1, so an ease that overshoots rests at the limit instead of passing it.
std::shared_ptr<Tweener<float>> Tweens::Fade(CanvasGroup& g, float to, float duration) {
    CanvasGroup* p = &g;
    return Make<float>(
        g, p, [p] { return p->Alpha(); }, [p](const float& a) { p->SetAlpha(a); }, to, duration);
}

namespace {
// One template serves graphics and sprite renderers, as it needs nothing but GetColor and SetColor
// from the owner.
template <class T>
std::shared_ptr<Tweener<float>> FadeColor(T& owner, float to, float duration) {
    T* p = &owner;
    return Make<float>(
        owner, p, [p] { return p->GetColor().a; },
        [p](const float& a) {
            // Starting from the current colour keeps red, green and blue as other code left them.
            Color c = p->GetColor();
            c.a = a;
            p->SetColor(c);
        },
        to, duration);
}
}  // namespace

std::shared_ptr<Tweener<float>> Tweens::Fade(Graphic& g, float to, float duration) {
    return FadeColor(g, to, duration);
}

std::shared_ptr<Tweener<float>> Tweens::Fade(SpriteRenderer& s, float to, float duration) {
    return FadeColor(s, to, duration);
}

// Alpha is interpolated along with the other channels, so `to` needs the wanted alpha. If a Fade
// runs on the same renderer, whichever writes last in a frame decides the alpha.
std::shared_ptr<Tweener<Color>> Tweens::ColorTo(SpriteRenderer& s, Color to, float duration) {
    SpriteRenderer* p = &s;
    return Make<Color>(
        s, p, [p] { return p->GetColor(); }, [p](const Color& c) { p->SetColor(c); }, to, duration);
}

std::shared_ptr<Tweener<Color>> Tweens::ColorTo(Graphic& g, Color to, float duration) {
    Graphic* p = &g;
    return Make<Color>(
        g, p, [p] { return p->GetColor(); }, [p](const Color& c) { p->SetColor(c); }, to, duration);
}

std::shared_ptr<Tweener<float>> Tweens::FillAmount(Image& image, float to, float duration) {
    Image* p = &image;
    return Make<float>(
        image, p, [p] { return p->FillAmount(); }, [p](const float& f) { p->SetFillAmount(f); }, to, duration);
}

}  // namespace Engine
