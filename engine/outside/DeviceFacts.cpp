/*
 * Serves a mutex-guarded description of the device, first filled from the real machine and then
 * replaceable in whole or in part. Readers get copies, so a later change doesn't affect what they
 * hold. Reset measures the machine again instead of restoring a saved copy.
 */
#include "engine/outside/DeviceFacts.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

namespace Outside {
namespace {

// FNV-1a: xor in a byte, then multiply, with unsigned overflow wrapping by design. The seed is a
// parameter so that one text can give two different hashes.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(std::uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    // Fills from the right, one hex digit per four bits, keeping leading zeros: 0x1f gives
    // fourteen zeros and then 1f.
    for (int i = 15; i >= 0; --i, v >>= 4) s[i] = digits[v & 0xf];
    return s;
}

std::string MachineIdentifier() {
    // Hashed with our own salt, as the machine id's owners ask: the id itself
    // must not leave the machine in analytics.
    std::string machine;
    std::ifstream in("/etc/machine-id");
    std::getline(in, machine);
    // A missing or unreadable file leaves the string empty, so such machines share one identifier.
    if (machine.empty()) machine = "standin-machine";
    const std::string salted = "vorn-device:" + machine;
    // Two 16-digit hashes make 32 digits. Changing the salt or a seed changes the identifier of
    // existing devices.
    return Hex(Fnv1a(salted, 14695981039346656037ull)) + Hex(Fnv1a(salted, 0x9e3779b97f4a7c15ull));
}

int LocalStandardOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff includes daylight saving, so the hour is taken off: 7200 seconds in summer gives
    // 120 - 60 = 60 minutes. A negative tm_isdst means unknown and subtracts nothing.
    return static_cast<int>(local.tm_gmtoff / 60) - (local.tm_isdst > 0 ? 60 : 0);
}

DeviceInfo Defaults() {
    DeviceInfo info;
    info.UniqueIdentifier = MachineIdentifier();
    info.StandardUtcOffsetMinutes = LocalStandardOffsetMinutes();
#ifndef NDEBUG
    info.DevelopmentBuild = true;
#endif
    // The library may return 0 when it can't tell; the struct's own default then stays.
    if (const unsigned n = std::thread::hardware_concurrency(); n > 0) info.ProcessorCount = static_cast<int>(n);
    std::error_code ec;
    info.TemporaryCachePath = (std::filesystem::temp_directory_path(ec) / "vorn-cache").string();
    return info;
}

struct State {
    std::mutex Lock;
    DeviceInfo Info = Defaults();
};

State& S() {
    static State state;
    return state;
}

}  // namespace

DeviceInfo DeviceFacts::Current() {
    std::lock_guard lock(S().Lock);
    return S().Info;
}

NetworkReachability DeviceFacts::Reachability() {
    std::lock_guard lock(S().Lock);
    return S().Info.Reachability;
}

std::string DeviceFacts::TemporaryCachePath() {
    std::string path;
    {
        std::lock_guard lock(S().Lock);
        path = S().Info.TemporaryCachePath;
    }
    std::error_code ec;
    // Done after unlocking, so disk work doesn't hold up other readers. The error code overload
    // doesn't report failure by throwing, and the path is returned either way.
    std::filesystem::create_directories(path, ec);
    return path;
}

void DeviceFacts::Set(const DeviceInfo& info) {
    std::lock_guard lock(S().Lock);
    S().Info = info;
}

void DeviceFacts::SetReachability(NetworkReachability reachability) {
    std::lock_guard lock(S().Lock);
    S().Info.Reachability = reachability;
}

void DeviceFacts::SetScreen(int width, int height, float dpi) {
    std::lock_guard lock(S().Lock);
    S().Info.ScreenWidth = width;
    S().Info.ScreenHeight = height;
    S().Info.ScreenDpi = dpi;
}

void DeviceFacts::Reset() {
    // Gathered before locking because it reads a file.
    DeviceInfo fresh = Defaults();
    std::lock_guard lock(S().Lock);
    S().Info = std::move(fresh);
}

}  // namespace Outside
