#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

/// Where frame time comes from. The runtime asks once per frame.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the clock started, read live.
    virtual double Now() const = 0;
    /// Starts the next frame; returns its unscaled length in seconds.
    virtual double NextFrame() = 0;
    /// While paused the clock stands still: the time the app spends in the background is not
    /// counted, and the first frame after it is an ordinary one. Clocks that only move when a
    /// frame starts need nothing here.
    virtual void SetPaused(bool /*paused*/) {}
};

/// A clock that moves only when a frame starts, by a fixed frame time: headless runs and tests.
/// Time is the frame count times the frame time, never a float sum.
class VirtualClock final : public Clock {
public:
    /// 1/60 s unless told otherwise.
    explicit VirtualClock(double frameSeconds = 1.0 / 60.0) : _frameSeconds(frameSeconds) {}
    double Now() const override { return static_cast<double>(_frames) * _frameSeconds; }
    double NextFrame() override {
        ++_frames;
        return _frameSeconds;
    }
    double FrameSeconds() const { return _frameSeconds; }

private:
    double _frameSeconds;
    std::int64_t _frames = 0;
};

/// Wall-clock time on the steady clock, less the time spent paused: the window front end.
class RealClock final : public Clock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()), _last(_start) {}
    double Now() const override { return std::chrono::duration<double>(Reading() - _start).count(); }
    double NextFrame() override {
        auto now = Reading();
        double delta = std::chrono::duration<double>(now - _last).count();
        _last = now;
        return delta;
    }
    void SetPaused(bool paused) override {
        const auto now = std::chrono::steady_clock::now();
        if (paused && !_pausedAt) {
            _pausedAt = now;
        } else if (!paused && _pausedAt) {
            // The paused span is taken out of both readings.
            _start += now - *_pausedAt;
            _last += now - *_pausedAt;
            _pausedAt.reset();
        }
    }

private:
    std::chrono::steady_clock::time_point Reading() const {
        return _pausedAt ? *_pausedAt : std::chrono::steady_clock::now();
    }

    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::time_point _last;
    std::optional<std::chrono::steady_clock::time_point> _pausedAt;
};

}  // namespace Engine
