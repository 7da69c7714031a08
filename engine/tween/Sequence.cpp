#include "engine/tween/Sequence.h"

#include <algorithm>

namespace Engine {

namespace {
// Runs of a sequence walked one by one in a single step; a step longer than this many runs skips
// the callbacks of the runs in between.
constexpr int kMaxRunsPerStep = 64;
}  // namespace

Sequence::Sequence() { _ease = Ease::Linear; }

SequencePtr Sequence::Place(double start, TweenPtr tween) {
    if (!tween || tween.get() == this) return Self();
    tween->_nested = true;
    _lastPlaced = start;
    Grow(start + tween->SpanInSequence());
    _entries.push_back(Entry{start, std::move(tween), {}, -1.0});
    return Self();
}

SequencePtr Sequence::Append(TweenPtr tween) { return Place(_duration, std::move(tween)); }
SequencePtr Sequence::Join(TweenPtr tween) { return Place(_lastPlaced, std::move(tween)); }
SequencePtr Sequence::Insert(float atSeconds, TweenPtr tween) {
    return Place(atSeconds > 0.0f ? atSeconds : 0.0, std::move(tween));
}

SequencePtr Sequence::AppendInterval(float seconds) {
    _lastPlaced = _duration;
    Grow(_duration + (seconds > 0.0f ? seconds : 0.0));
    return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(static_cast<float>(_duration), std::move(callback));
}

SequencePtr Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    double at = atSeconds > 0.0f ? atSeconds : 0.0;
    _lastPlaced = at;
    Grow(at);
    _entries.push_back(Entry{at, nullptr, std::move(callback), -1.0});
    return Self();
}

SequencePtr Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return Self();
}
SequencePtr Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return Self();
}
SequencePtr Sequence::SetEase(Ease ease) {
    Tween::SetEase(ease);
    return Self();
}
SequencePtr Sequence::SetUpdate(bool isIndependentUpdate) {
    Tween::SetUpdate(isIndependentUpdate);
    return Self();
}
SequencePtr Sequence::SetUpdate(UpdateType type, bool isIndependentUpdate) {
    Tween::SetUpdate(type, isIndependentUpdate);
    return Self();
}
SequencePtr Sequence::SetTarget(const void* target) {
    Tween::SetTarget(target);
    return Self();
}
SequencePtr Sequence::OnStart(std::function<void()> callback) {
    Tween::OnStart(std::move(callback));
    return Self();
}
SequencePtr Sequence::OnUpdate(std::function<void()> callback) {
    Tween::OnUpdate(std::move(callback));
    return Self();
}
SequencePtr Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return Self();
}
SequencePtr Sequence::OnKill(std::function<void()> callback) {
    Tween::OnKill(std::move(callback));
    return Self();
}

void Sequence::Killed() {
    // Children die with their sequence; copy first, as their kill callbacks may touch this one.
    auto entries = _entries;
    for (auto& e : entries)
        if (e.tween) e.tween->Kill();
}

void Sequence::Apply(int loop, double position, bool backward) {
    double d = _duration;
    // The timeline's own ease maps run time to timeline time.
    double progress = d > 0.0 ? position / d : 1.0;
    if (backward) progress = 1.0 - progress;
    double time = d * Easing::Evaluate(GetEase(), static_cast<float>(progress));

    if (loop != _loop) {
        bool yoyo = GetLoopType() == LoopType::Yoyo;
        if (_loop >= 0) {
            // Finish the run in progress, then any whole runs the step jumped over.
            bool wasBackward = yoyo && (_loop % 2) == 1;
            MoveTo(wasBackward ? 0.0 : d);
            if (!IsActive()) return;
            int skipped = std::min(loop - _loop - 1, kMaxRunsPerStep);
            for (int i = 1; i <= skipped; ++i) {
                bool runBackward = yoyo && ((_loop + i) % 2) == 1;
                if (!yoyo) Rewind();
                MoveTo(runBackward ? 0.0 : d);
                if (!IsActive()) return;
            }
        }
        _loop = loop;
        // A restarted run begins before its start, so moments at 0 happen again; a yoyo turns
        // where it stands.
        if (!yoyo && _cursor >= 0.0) Rewind();
    }
    MoveTo(time);
}

void Sequence::Rewind() {
    // Latest first, so that the earliest tween of a property leaves its start value.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (it->tween) it->tween->RewindInSequence();
        it->shownAt = -1.0;
    }
    _cursor = -1.0;
}

void Sequence::MoveTo(double time) {
    double from = _cursor;
    if (time == from) return;
    bool forward = time > from;

    // Every moment strictly between the cursor and the target, in the direction of travel.
    std::vector<double> moments;
    for (const Entry& e : _entries) {
        double a = e.start;
        double b = e.tween ? e.start + e.tween->SpanInSequence() : e.start;
        for (double m : {a, b}) {
            if (forward ? (m > from && m < time) : (m < from && m > time)) moments.push_back(m);
        }
    }
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    if (!forward) std::reverse(moments.begin(), moments.end());
    moments.push_back(time);

    for (double m : moments) {
        ShowTweensAt(m, forward);
        if (!IsActive()) return;
        _cursor = m;
        RunCallbacksAt(m);
        if (!IsActive()) return;
    }
}

void Sequence::ShowTweensAt(double time, bool forward) {
    auto show = [&](Entry& e) {
        if (!e.tween || !e.tween->IsActive()) return;
        double local = time - e.start;
        if (forward && local < 0.0) return;
        if (!forward && e.shownAt < 0.0) return;
        double span = e.tween->SpanInSequence();
        local = std::clamp(local, 0.0, span);
        if (local == e.shownAt) return;
        e.shownAt = local;
        e.tween->GotoInSequence(local);
    };
    // Index loops: a callback may add entries to a sequence that is still being built.
    if (forward) {
        for (std::size_t i = 0; i < _entries.size() && IsActive(); ++i) show(_entries[i]);
    } else {
        for (std::size_t i = _entries.size(); i-- > 0 && IsActive();) show(_entries[i]);
    }
}

void Sequence::RunCallbacksAt(double time) {
    for (std::size_t i = 0; i < _entries.size() && IsActive(); ++i) {
        if (_entries[i].tween || _entries[i].start != time || !_entries[i].callback) continue;
        auto callback = _entries[i].callback;  // a copy: the callback may change the sequence
        callback();
    }
}

}  // namespace Engine
