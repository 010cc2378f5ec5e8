#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace Testing {

/// A number from the environment, such as the seed or the length of a long run; the fallback when it is not set.
inline std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoull(text) : fallback;
}

} // namespace Testing
