#pragma once

#include <cstdint>
#include <functional>

namespace VESTRA::Core {

/// The SDK's wall clock (UTC). Cooldowns, ad intervals and background periods are measured on
/// it, so tests replace its source to move wall time without waiting.
class Clock_Utc {
public:
    /// 100-ns ticks between 0001-01-01 and 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    /// Unix milliseconds, UTC.
    static std::int64_t NowUnixMs();
    /// 100-ns ticks since 0001-01-01, UTC.
    static std::int64_t NowTicks() { return kUnixEpochTicks + NowUnixMs() * kTicksPerMillisecond; }

    /// Replaces the source of NowUnixMs; an empty function restores the system clock. For tests.
    static void SetSource(std::function<std::int64_t()> unixMs);
};

}  // namespace VESTRA::Core
