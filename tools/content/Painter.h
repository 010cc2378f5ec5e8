#pragma once

#include "content/Picture.h"
#include "content/Recording.h"
#include "content/Rules.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Content {

/// Painters see a picture as a grid of this size, and measure everything in its pixels.
constexpr int SIGHT_SIZE = 256;
constexpr float BRUSH_RADIUS = Rules::BRUSH_SIZE / Rules::BOARD_SIZE * SIGHT_SIZE / 2;

/// The nearest place at which the whole brush is on the board.
inline Engine::Vector2 KeepOnBoard(Engine::Vector2 point) {
    return glm::clamp(point, BRUSH_RADIUS - 1, SIGHT_SIZE - BRUSH_RADIUS);
}

/// A simulated person. The same skill and seed always give the same drawing.
class Painter {
public:
    /// `skill` runs from 0, a small child, to 1, a careful adult.
    Painter(float skill, std::uint32_t seed) : m_skill(skill), m_random(seed) {}

    /// A habit of this painter, between that of the worst and that of the best.
    float BySkill(float worst, float best) const { return Engine::Lerp(worst, best, m_skill); }

    /// The standard distributions differ between libraries, so the range is scaled here.
    float Random(float min, float max) {
        return Engine::Lerp(min, max, static_cast<float>(m_random() >> 8) * 0x1p-24f);
    }
    bool Chance(float probability) { return Random(0, 1) < probability; }

    /// A random step of at most `reach` along each axis.
    Engine::Vector2 Jitter(float reach) { return {Random(-reach, reach), Random(-reach, reach)}; }

private:
    float m_skill;
    std::mt19937 m_random;
};

/// One stroke as it is meant, before a hand makes it.
struct Gesture {
    enum class Kind { TRACE, SCRIBBLE };

    Kind kind = Kind::TRACE;
    Engine::Colour colour;
    Path path;
};

/// Decides what to paint: shape by shape and back to front, first the outline, then the inside, then what is too
/// narrow to outline. `coats` are the picture's, at SIGHT_SIZE.
std::vector<Gesture> Plan(Painter& painter, const Picture& picture, const std::vector<Coat>& coats);

/// Carries a plan out with a hand's wobble, pace and pauses, as far as it gets before the time is up.
Recording Perform(Painter& painter, const std::vector<Gesture>& plan);

} // namespace Content
