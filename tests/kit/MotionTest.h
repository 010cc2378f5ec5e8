#pragma once

#include "support/Harness.h"

#include <fmt/format.h>

namespace Testing {

inline testing::AssertionResult IsNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f) {
    return testing::AssertionResult(glm::distance(actual, expected) <= tolerance)
           << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

/// An empty scene, to be filled from template text.
class MotionTest : public testing::Test {
protected:
    /// Frames of this length add up without rounding.
    static constexpr float QUARTER = 0.25f;

    template <class T = Engine::Transform>
    Engine::Ref<T> Make(const std::string& yaml) {
        return game.Build(yaml)->GetComponent<T>();
    }

    Engine::Transform& Pose(std::string_view name) const { return game.Object(name).GetTransform(); }

    Harness game;
};

} // namespace Testing
