#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace Engine {

class Sequence;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

/// What a loop does when it ends.
enum class LoopType {
    Restart,      ///< jump back to the start
    Yoyo,         ///< play backwards, then forwards again
    Incremental,  ///< go on from the end by the same change
};

/// Which clock advances a tween.
enum class UpdateType {
    Normal,  ///< the frame's tween phase (scaled time, or unscaled when independent)
    Manual,  ///< only TweenManager::ManualUpdate, called by its owner
};

/// One animation over time: a value tween (Tweener) or a Sequence of them. The TweenManager owns a
/// playing tween; callers keep a TweenPtr, which stays safe to use after the tween was killed
/// (every control then does nothing). Setters are meant for set-up, before the tween starts;
/// each returns the tween so calls chain.
///
/// Timeline: delay, then `loops` runs of the duration. The start callback and the capture of start
/// values happen when the delay is over; update after every step; complete once, at the end, after
/// which the tween is killed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // set-up
    /// Seconds before the first run. Inside a sequence it shifts the tween's place.
    TweenPtr SetDelay(float seconds);
    /// `loops` runs of the duration; -1 loops for ever (inside a sequence: once).
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetEase(Ease ease);
    /// True: unscaled time, so the tween moves while the time scale is 0.
    TweenPtr SetUpdate(bool isIndependentUpdate);
    TweenPtr SetUpdate(UpdateType type, bool isIndependentUpdate = false);
    /// Tag used by TweenManager::Kill(target); not owned, never dereferenced.
    TweenPtr SetTarget(const void* target);
    TweenPtr OnStart(std::function<void()> callback);
    TweenPtr OnUpdate(std::function<void()> callback);
    TweenPtr OnComplete(std::function<void()> callback);
    TweenPtr OnKill(std::function<void()> callback);

    // control
    /// Stops and discards the tween; with `complete`, first jumps to the end (the complete callback
    /// runs). Safe on a killed tween and from inside the tween's own callbacks.
    void Kill(bool complete = false);
    /// Jumps to the end: start values are captured if needed, the complete callback runs, and the
    /// tween is killed (unless auto-kill is off). An endless tween ends after its current loop.
    void Complete();
    /// Advances this tween by `seconds` of its own time, whatever clock it is on.
    void Update(float seconds);

    // state
    /// Not killed.
    bool IsActive() const { return !_killed; }
    /// Active, started counting (delay included) and not complete.
    bool IsPlaying() const { return !_killed && !_complete; }
    bool IsComplete() const { return _complete; }
    /// Seconds of one run, or of all runs (-1 when endless).
    float Duration(bool includeLoops = true) const;
    /// Seconds played after the delay, loops included.
    float Elapsed() const { return static_cast<float>(_elapsed); }
    int CompletedLoops() const;
    int Loops() const { return _loops; }
    const void* Target() const { return _target; }
    UpdateType GetUpdateType() const { return _updateType; }
    bool IsIndependentUpdate() const { return _isIndependentUpdate; }
    /// Owned by a sequence, which advances it.
    bool IsNested() const { return _nested; }

protected:
    Tween();

    /// Called once, when the delay is over, before the start callback: capture start values.
    virtual void Startup() {}
    /// Shows the state at `position` seconds into run `loop` (0-based); `backward` for the odd runs
    /// of a yoyo. Called after every change of time.
    virtual void Apply(int loop, double position, bool backward) = 0;
    /// Seconds of one run.
    virtual double LoopDuration() const = 0;
    /// Called once when the tween is killed, before the kill callback.
    virtual void Killed() {}
    /// Runs of the duration that count: an endless tween inside a sequence runs once.
    int EffectiveLoops() const { return (_loops < 0 && _nested) ? 1 : _loops; }
    Ease GetEase() const { return _ease; }
    LoopType GetLoopType() const { return _loopType; }
    /// The seconds a sequence reserves for this tween: delay plus every run (one when endless).
    double SpanInSequence() const;
    /// Called by the parent sequence: show the tween at `seconds` into its span (delay included).
    /// Runs the start and complete callbacks as the time passes them; never kills.
    void GotoInSequence(double seconds);
    /// Called by the parent sequence when it restarts a run: back to the start, no callbacks.
    void RewindInSequence();
    bool HasStarted() const { return _started; }
    /// Ran the complete callback and was not moved back since.
    bool ReachedEnd() const { return _complete; }

private:
    friend class Sequence;
    friend class TweenManager;

    /// Moves to `elapsed` seconds after the delay and fires what that passes.
    void Goto(double elapsed, bool allowKill);
    void EnsureStarted();
    void MarkKilled();

    // set-up
    double _delay = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = kDefaultEase;
    UpdateType _updateType = UpdateType::Normal;
    bool _isIndependentUpdate = false;
    const void* _target = nullptr;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;

    // state
    double _delayElapsed = 0.0;
    double _elapsed = 0.0;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _nested = false;
};

}  // namespace Engine
