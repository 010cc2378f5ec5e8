/*
 * Draws a burst of particles as a function of its clock and seed. Burst resets the clock and takes
 * a new seed, OnAnimate moves the clock on, and Draw works out each particle from its index
 * without storing it. The dice are seeded afresh for each particle drawn, so the order of rolls in
 * DrawParticle must not vary from frame to frame.
 */
#include "engine/animation/Particles.h"

#include "engine/base/RunStatic.h"
#include "engine/render/Painter.h"
#include "engine/runtime/Time.h"

#include <random>

namespace Engine {

namespace {

const Registration<Particles> PARTICLES("Engine.Particles");

constexpr float FADING_SHARE = 0.25f;
// The path divides by the drag, so it must not reach 0.
constexpr float LEAST_DRAG = 0.01f;

RunStatic<std::uint64_t> s_bursts;

/// A particle keeps no state: it rolls the same numbers in every frame.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_generator(Scatter(seed)) {}

    float Between(float least, float most) {
        return std::uniform_real_distribution(0.0f, 1.0f)(m_generator) * (most - least) + least;
    }
    float Within(Vector2 range) { return Between(range.x, range.y); }

private:
    /// Neighbouring seeds would otherwise roll alike.
    static std::uint32_t Scatter(std::uint64_t seed) {
        constexpr std::uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15;
        seed *= GOLDEN_RATIO;
        return static_cast<std::uint32_t>((seed ^ seed >> 29) * GOLDEN_RATIO >> 32);
    }

    std::minstd_rand m_generator;
};

Vector2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

void Particles::Describe(Fields<Particles>& fields) {
    fields.Inherit<Graphic>()
        .Add("count", &Particles::m_count)
        .Add("colours", &Particles::m_colours)
        .Add("sprite", &Particles::m_sprite)
        .Add("size", &Particles::m_size)
        .Add("speed", &Particles::m_speed)
        .Add("lifetime", &Particles::m_lifetime)
        .Add("direction", &Particles::m_direction)
        .Add("spread", &Particles::m_spread)
        .Add("gravity", &Particles::m_gravity)
        .Add("drag", &Particles::m_drag)
        .Add("duration", &Particles::m_duration)
        .Add("loop", &Particles::m_loop)
        .Operation("Burst", &Particles::Burst);
}

void Particles::Burst() {
    m_time = 0;
    m_seed = ++*s_bursts;
}

void Particles::OnAnimate() {
    m_time += Time::UnscaledDeltaTime();
}

void Particles::Draw(Painter& painter, const Rect& rect) {
    for (int index = 0; index < m_count; ++index) {
        DrawParticle(painter, rect, index);
    }
}

void Particles::DrawParticle(Painter& painter, const Rect& rect, int index) const {
    // No shorter than the longest lifetime, so that a particle is gone before its next lap. The
    // 0.01 keeps the divisions by it away from 0.
    const double period = std::max({m_duration, m_lifetime.y, 0.01f});
    // With 40 particles and a duration of 2 seconds, number 10 sets out at 0.5. A loop spreads
    // them over the whole period instead.
    const double sinceFirst = m_time - (m_loop ? period : m_duration) * index / m_count;
    if (sinceFirst < 0 || (!m_loop && sinceFirst >= period)) {
        return;
    }
    const auto lap = static_cast<std::uint64_t>(sinceFirst / period);
    // The lap is mixed in so that a looping particle takes a new path each time round. An index
    // below 65536 stays clear of the lap's bits.
    Dice dice(m_seed << 44 ^ lap << 16 ^ static_cast<std::uint64_t>(index));
    const auto age = static_cast<float>(std::fmod(sinceFirst, period));
    const float life = Ratio(age, dice.Within(m_lifetime));
    if (life >= 1) {
        return;
    }

    // The path of a body under gravity and a drag that grows with its speed.
    const Vector2 start = rect.Min() + rect.Size() * Vector2{dice.Between(0, 1), dice.Between(0, 1)};
    const Vector2 heading = Heading(glm::radians(m_direction + dice.Between(-0.5f, 0.5f) * m_spread));
    const float drag = std::max(m_drag, LEAST_DRAG);
    // The steady fall at which drag cancels gravity: 1300 / 2.4 is about 542 a second. The speed
    // of the throw decays towards it.
    const Vector2 drift(0, -m_gravity / drag);
    const Vector2 place =
        start + drift * age + (heading * dice.Within(m_speed) - drift) * (1 - std::exp(-drag * age)) / drag;

    const float size = dice.Within(m_size);
    Colour colour = GetColour();
    if (!m_colours.empty()) {
        colour = colour * m_colours[static_cast<std::size_t>(index) % m_colours.size()];
    }
    if (m_sprite) {
        // Grows from 0 to full size at a quarter of its life, where the root is 0.5, then shrinks
        // back to 0.
        const float half = size / 2 * std::sin(std::sqrt(life) * glm::pi<float>());
        painter.DrawSprite(Rect::Between(place - half, place + half), {.colour = colour}, *m_sprite);
        return;
    }
    const float phase = dice.Between(0, glm::two_pi<float>());
    const Vector2 axis = Heading(phase + dice.Between(-7, 7) * age);
    // The cosine shortens and lengthens the strip as if it were tumbling; a negative one only
    // swaps the ends.
    const Vector2 reach = axis * size * 0.35f * std::cos(phase + dice.Between(5, 11) * age);
    // Keeps its full alpha until life 0.75; at 0.9 it is down to 0.1 / 0.25 = 0.4 of that.
    painter.DrawSegment(place - reach, place + reach, size * 0.45f,
                        colour.WithAlpha(colour.a * Clamp01((1 - life) / FADING_SHARE)));
}

} // namespace Engine
