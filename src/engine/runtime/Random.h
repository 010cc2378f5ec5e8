#pragma once

#include <cstdint>

/// The game's one random source. A seed gives the same numbers on every machine. Not for secrets.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when that range is empty or reversed.
int Range(int min, int max);

/// From `min` to `max`, both included.
float Range(float min, float max);

/// From 0 to 1, both included.
float Value();

std::uint64_t Bits();

} // namespace Engine::Random
