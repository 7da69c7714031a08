/*
 * Draws numbers from one Mersenne Twister shared by the whole process, so the order of calls
 * decides what each caller gets.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}

// 2^24 + 1 equally likely points from 0 to 1: both ends reachable, all exact in a float.
constexpr std::uint32_t kValueSteps = 1u << 24;

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, so max itself is kept out by the - 1: Range(0, 3) gives
    // 0, 1 or 2.
    std::uniform_int_distribution<long long> dist(min, static_cast<long long>(max) - 1);
    return static_cast<int>(dist(Generator()));
}

float Random::Value() {
    std::uniform_int_distribution<std::uint32_t> dist(0, kValueSteps);
    return static_cast<float>(dist(Generator())) / static_cast<float>(kValueSteps);
}

float Random::Range(float min, float max) {
    float t = Value();
    // The bounds are returned as they are, since rounding in the formula below could miss them.
    if (t >= 1.0f) return max;
    if (t <= 0.0f) return min;
    return min + (max - min) * t;
}

}  // namespace Engine
