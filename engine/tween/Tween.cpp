/*
 * Keeps the clock of a single tween: delay, loops, completion and kill. Update, Complete and
 * GotoInSequence all end in Goto, which starts the tween on first use, turns elapsed time into a
 * run and a position, and hands them to Apply before firing callbacks. Since callbacks may kill
 * the tween, the killed flag is checked again after them. RewindInSequence bypasses Goto so that
 * no callback fires.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {
// Frame times summed in floating point fall a hair short of round durations; a tween that is this
// close to its end has ended.
constexpr double kEndTolerance = 1e-6;
}  // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

TweenPtr Tween::SetDelay(float seconds) {
    _delay = seconds > 0.0f ? seconds : 0.0;
    // The setters need a tween already held by a shared_ptr; otherwise shared_from_this throws.
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // Leaves either -1 or a count of at least 1, so a finite tween has a last run for Goto to end
    // on.
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
    return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease) {
    _ease = ease;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool isIndependentUpdate) {
    _isIndependentUpdate = isIndependentUpdate;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(UpdateType type, bool isIndependentUpdate) {
    _updateType = type;
    _isIndependentUpdate = isIndependentUpdate;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* target) {
    _target = target;
    return shared_from_this();
}

TweenPtr Tween::OnStart(std::function<void()> callback) {
    _onStart = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
    double d = LoopDuration();
    if (!includeLoops) return static_cast<float>(d);
    int loops = EffectiveLoops();
    return loops < 0 ? -1.0f : static_cast<float>(d * loops);
}

int Tween::CompletedLoops() const {
    double d = LoopDuration();
    if (d <= 0.0) return _complete ? 1 : 0;
    // The tolerance matches Goto: with one-second runs, 1.9999995 elapsed counts as two.
    int loops = static_cast<int>(std::floor((_elapsed + kEndTolerance) / d));
    int total = EffectiveLoops();
    return total >= 0 && loops > total ? total : loops;
}

double Tween::SpanInSequence() const { return _delay + LoopDuration() * EffectiveLoops(); }

void Tween::Kill(bool complete) {
    if (_killed) return;
    // A tween of its own is killed by Complete already. A nested one only completes there, so it
    // goes on to MarkKilled.
    if (complete && !_complete) {
        Complete();
        if (_killed) return;
    }
    MarkKilled();
}

void Tween::MarkKilled() {
    if (_killed) return;
    // Set before the hook and the callback, so that a Kill from inside either returns at once.
    _killed = true;
    Killed();
    // Take the callback out first: it may drop the last reference to captured state.
    auto onKill = std::move(_onKill);
    if (onKill) onKill();
}

void Tween::Complete() {
    if (_killed || _complete) return;
    _delayElapsed = _delay;
    double end;
    int loops = EffectiveLoops();
    double d = LoopDuration();
    if (loops < 0) {
        // Endless: finish the run that is playing.
        double run = d > 0.0 ? std::floor(_elapsed / d) + 1.0 : 1.0;
        end = run * d;
        // With one-second runs and 2.5 elapsed, the count becomes 3. Left endless, Goto would see
        // an infinite end and never complete.
        _loops = static_cast<int>(run);
    } else {
        end = d * loops;
    }
    Goto(end, !_nested);
}

void Tween::Update(float seconds) {
    if (_killed || _complete) return;
    double dt = seconds > 0.0f ? seconds : 0.0;
    if (_delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed + kEndTolerance < _delay) return;
        // Only the time beyond the delay is played: a 0.5 s delay and two steps of 0.3 s leave 0.1
        // s for the first run. The tolerance can make this slightly negative, hence the clamp.
        dt = _delayElapsed - _delay;
        if (dt < 0.0) dt = 0.0;
        _delayElapsed = _delay;
    }
    Goto(_elapsed + dt, !_nested);
}

void Tween::EnsureStarted() {
    if (_started) return;
    // Set first, so a callback that moves the tween again can't capture start values twice.
    _started = true;
    Startup();
    if (_onStart) _onStart();
}

void Tween::Goto(double elapsed, bool allowKill) {
    EnsureStarted();
    if (_killed) return;

    int loops = EffectiveLoops();
    double d = LoopDuration();
    double full = loops < 0 ? std::numeric_limits<double>::infinity() : d * loops;
    if (elapsed < 0.0) elapsed = 0.0;
    bool atEnd = elapsed + kEndTolerance >= full;
    if (atEnd) elapsed = full;
    _elapsed = elapsed;

    int loop = 0;
    double position = 0.0;
    if (atEnd) {
        // Dividing would put the end of three runs at the start of a fourth. Staying in the last
        // run shows its final state; for a yoyo of two runs that is the start value.
        loop = loops - 1;
        position = d;
    } else if (d > 0.0) {
        loop = static_cast<int>(std::floor(elapsed / d));
        position = elapsed - loop * d;
        if (position + kEndTolerance >= d) {
            // On a loop boundary: the next run begins.
            ++loop;
            position = 0.0;
        }
    }
    bool backward = _loopType == LoopType::Yoyo && (loop % 2) == 1;
    Apply(loop, position, backward);
    if (_killed) return;
    if (_onUpdate) _onUpdate();
    if (_killed) return;

    if (!atEnd) {
        // A sequence moving backwards can leave the end again; clearing the flag lets the complete
        // callback run on the next arrival.
        _complete = false;
        return;
    }
    if (_complete) return;
    _complete = true;
    if (_onComplete) _onComplete();
    if (allowKill) MarkKilled();
}

void Tween::GotoInSequence(double seconds) {
    if (_killed) return;
    double local = seconds - _delay;
    // Inside the delay an unstarted tween stays untouched, its start values uncaptured. A started
    // one, reached by going backwards, is held at its first moment.
    if (local < 0.0) {
        if (!_started) return;
        local = 0.0;
    }
    Goto(local, false);
}

void Tween::RewindInSequence() {
    // Before the start there is nothing to undo. The started flag stays set, so a replay keeps the
    // captured values and doesn't repeat the start callback.
    if (_killed || !_started) return;
    _complete = false;
    _elapsed = 0.0;
    Apply(0, 0.0, false);
}

}  // namespace Engine
