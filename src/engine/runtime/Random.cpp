#include "engine/runtime/Random.h"

#include "engine/base/Math.h"

#include <random>

namespace Engine::Random {

namespace {

// The standard fixes this generator's output but not that of its distributions, so those are not used.
std::mt19937_64 s_generator;

} // namespace

void Seed(std::uint64_t seed) {
    s_generator.seed(seed);
}

std::uint64_t Bits() {
    return s_generator();
}

int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Range(float min, float max) {
    return Clamp(Lerp(min, max, Value()), std::min(min, max), std::max(min, max));
}

float Value() {
    constexpr std::uint64_t STEPS = (1U << std::numeric_limits<float>::digits) - 1;
    return static_cast<float>(Bits() & STEPS) / static_cast<float>(STEPS);
}

} // namespace Engine::Random
