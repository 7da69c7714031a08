#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

/// Tweens and callbacks placed on one timeline. A tween added to a sequence is owned and advanced
/// by it (it no longer plays on its own); its delay shifts its place. Build the timeline before the
/// sequence starts. When a step passes several moments at once, they happen in time order: tweens
/// reach the moment in the order added, then the callbacks placed at it run.
class Sequence final : public Tween {
public:
    /// Use Tweens::NewSequence, which registers the sequence with the manager.
    Sequence();

    // timeline
    /// At the current end of the timeline.
    SequencePtr Append(TweenPtr tween);
    /// At the start of the last tween, interval or callback added.
    SequencePtr Join(TweenPtr tween);
    /// At `atSeconds`; later Joins join it.
    SequencePtr Insert(float atSeconds, TweenPtr tween);
    /// Empty time at the end.
    SequencePtr AppendInterval(float seconds);
    /// Runs at the current end of the timeline.
    SequencePtr AppendCallback(std::function<void()> callback);
    SequencePtr InsertCallback(float atSeconds, std::function<void()> callback);

    // the set-up of Tween, returning the sequence
    SequencePtr SetDelay(float seconds);
    SequencePtr SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Eases the whole timeline; Linear unless set.
    SequencePtr SetEase(Ease ease);
    SequencePtr SetUpdate(bool isIndependentUpdate);
    SequencePtr SetUpdate(UpdateType type, bool isIndependentUpdate = false);
    SequencePtr SetTarget(const void* target);
    SequencePtr OnStart(std::function<void()> callback);
    SequencePtr OnUpdate(std::function<void()> callback);
    SequencePtr OnComplete(std::function<void()> callback);
    SequencePtr OnKill(std::function<void()> callback);

protected:
    void Apply(int loop, double position, bool backward) override;
    double LoopDuration() const override { return _duration; }
    void Killed() override;

private:
    struct Entry {
        double start = 0.0;
        TweenPtr tween;                  // or
        std::function<void()> callback;  // at `start`
        double shownAt = -1.0;           // last local time shown; -1 before the tween's start
    };

    SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    SequencePtr Place(double start, TweenPtr tween);
    void Grow(double end) { _duration = end > _duration ? end : _duration; }
    /// Walks the timeline from the cursor to `time`, stopping at every moment in between.
    void MoveTo(double time);
    void ShowTweensAt(double time, bool forward);
    void RunCallbacksAt(double time);
    void Rewind();

    std::vector<Entry> _entries;
    double _duration = 0.0;
    double _lastPlaced = 0.0;
    double _cursor = -1.0;  // below 0: before the start of the run
    int _loop = -1;
};

}  // namespace Engine
