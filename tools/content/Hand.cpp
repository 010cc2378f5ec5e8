#include "content/Painter.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace Content {

namespace {

using Engine::Vector2;

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float STEP = 2;

// Top speeds in pixels a second. On a board 6.5 cm wide they come to about 8 and 18 cm a second.
constexpr float TRACE_SPEED = 320;
constexpr float SCRIBBLE_SPEED = 700;
constexpr float TRAVEL_SPEED = 900;
/// How much faster than that someone gets who sees the clock run out.
constexpr float MAX_HURRY = 1.2f;

/// A replay takes at most one point a frame, so points are never closer in time than this.
constexpr float MIN_INTERVAL = 0.02f;
/// A point is recorded only when leaving it out would bend the line by this many pixels or stall it for this long.
constexpr float MAX_BEND = 0.7f;
constexpr float MAX_INTERVAL = 0.07f;

float Hundredths(float value) {
    return static_cast<float>(Engine::RoundToInt(value * 100)) / 100;
}

Vector2 ToWorld(Vector2 pixel) {
    const Vector2 world = ((pixel + 0.5f) / static_cast<float>(SIGHT_SIZE) - 0.5f) * Rules::BOARD_SIZE;
    return {Hundredths(world.x), Hundredths(-world.y)};
}

/// A smooth random push that changes from place to place, over about `wavelength` pixels.
class Distortion {
public:
    Distortion(Painter& painter, float amplitude, float wavelength) {
        for (Wave& wave : m_waves) {
            wave = {painter.Jitter(FULL_TURN / wavelength), painter.Jitter(amplitude), painter.Random(0, FULL_TURN)};
        }
    }

    Vector2 At(Vector2 point) const {
        Vector2 push(0);
        for (const Wave& wave : m_waves) {
            push += wave.push * std::sin(glm::dot(point, wave.frequency) + wave.phase);
        }
        return push;
    }

private:
    struct Wave {
        Vector2 frequency;
        Vector2 push;
        float phase = 0;
    };

    std::array<Wave, 4> m_waves;
};

/// A finger's way over the board, and when it gets to each point.
struct Motion {
    Engine::Colour colour;
    Path path;
    std::vector<float> times;
};

/// A finger slows down for corners and at both ends of a stroke.
float SpeedShare(const Path& path, int index) {
    constexpr int REACH = 4;
    const int last = static_cast<int>(path.size()) - 1;
    const Vector2 in = Engine::Normalised(path[index] - path[std::max(index - REACH, 0)]);
    const Vector2 out = Engine::Normalised(path[std::min(index + REACH, last)] - path[index]);
    const float fromEnd = static_cast<float>(std::min(index, last - index));
    return std::min(Engine::Lerp(0.35f, 1.0f, glm::dot(in, out)), 0.4f + 0.1f * fromEnd);
}

/// Moves as a person does: it gets the proportions wrong, misses its mark, trembles, and stops to look.
class Hand {
public:
    explicit Hand(Painter& painter)
        : m_painter(painter), m_proportions(painter, painter.BySkill(15, 3.6f), 300),
          m_scale(1 - painter.BySkill(0.2f, 0) * painter.Random(0.2f, 1)) {}

    Motion Make(const Gesture& gesture) {
        Motion motion{gesture.colour, Shake(gesture)};
        m_clock += PauseBefore(motion);
        const float topSpeed = gesture.kind == Gesture::Kind::TRACE ? TRACE_SPEED : SCRIBBLE_SPEED;
        const float speed = topSpeed * m_painter.Random(0.85f, 1);
        for (int i = 0; i < static_cast<int>(motion.path.size()); ++i) {
            m_clock += STEP / (speed * SpeedShare(motion.path, i));
            motion.times.push_back(m_clock);
        }
        m_finger = motion.path.back();
        m_colour = gesture.colour;
        return motion;
    }

private:
    Path Shake(const Gesture& gesture) {
        const Distortion tremor(m_painter, m_painter.BySkill(2.6f, 0.9f), 55);
        const Vector2 miss = m_painter.Jitter(m_painter.BySkill(4, 1.6f));
        Path path = Smooth(Resample(gesture.path, STEP), 1);
        for (Vector2& point : path) {
            // The edge of the board guides a careful hand, which so makes smaller errors near it.
            const Vector2 fromMiddle = point - SIGHT_SIZE / 2.0f;
            const Vector2 freedom =
                glm::clamp((SIGHT_SIZE / 2.0f - glm::abs(fromMiddle) - BRUSH_RADIUS) / 45.0f, 0.0f, 1.0f);
            const Vector2 error = m_proportions.At(point) + fromMiddle * (m_scale - 1) + miss;
            point =
                KeepOnBoard(point + error * glm::mix(freedom, Vector2(1), m_painter.BySkill(1, 0)) + tremor.At(point));
        }
        return path;
    }

    float PauseBefore(const Motion& motion) {
        float pause = m_painter.Random(0.12f, 0.22f) + glm::distance(m_finger, motion.path.front()) / TRAVEL_SPEED;
        if (motion.colour != m_colour) {
            pause += m_painter.Random(0.5f, 0.85f);
        } else if (m_painter.Chance(m_painter.BySkill(0.25f, 0.06f))) {
            pause += m_painter.Random(0.3f, 0.9f);
        }
        return pause;
    }

    Painter& m_painter;
    Distortion m_proportions;
    /// Beginners draw too small.
    float m_scale;
    Engine::Colour m_colour = Engine::Colour::Clear();
    Vector2 m_finger{SIGHT_SIZE / 2, SIGHT_SIZE};
    float m_clock = 0;
};

bool IsStraight(const Path& path, std::size_t from, std::size_t to) {
    for (std::size_t i = from + 1; i < to; ++i) {
        if (DistanceToSegment(path[i], path[from], path[to]) > MAX_BEND) {
            return false;
        }
    }
    return true;
}

/// Keeps the points that shape the line, at `pace` times the motion's speed, from `notBefore` until the time is up.
Stroke Record(const Motion& motion, float pace, float notBefore) {
    Stroke stroke{.colour = motion.colour};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < motion.path.size(); ++i) {
        const bool isEnd = i == 0 || i + 1 == motion.path.size();
        if (!isEnd && IsStraight(motion.path, kept, i + 1) && motion.times[i] - motion.times[kept] < MAX_INTERVAL) {
            continue;
        }
        const float time = Hundredths(std::max(motion.times[i] / pace, notBefore));
        if (time > Rules::REPLAY_SECONDS) {
            break;
        }
        stroke.AddPoint(ToWorld(motion.path[i]), time);
        notBefore = time + MIN_INTERVAL;
        kept = i;
    }
    return stroke;
}

} // namespace

Recording Perform(Painter& painter, const std::vector<Gesture>& plan) {
    Hand hand(painter);
    std::vector<Motion> motions;
    motions.reserve(plan.size());
    for (const Gesture& gesture : plan) {
        motions.push_back(hand.Make(gesture));
    }

    // People take the time that they are given, so an easy picture is painted at leisure.
    const float intended = Rules::REPLAY_SECONDS * painter.Random(0.7f, 0.99f);
    Recording recording;
    for (const Motion& motion : motions) {
        const float pace = Engine::Clamp(motions.back().times.back() / intended, 0.6f, MAX_HURRY);
        Stroke stroke = Record(motion, pace, recording.empty() ? 0 : recording.back().times.back() + MIN_INTERVAL);
        if (stroke.times.size() < 2) {
            break;
        }
        recording.push_back(std::move(stroke));
    }
    return recording;
}

} // namespace Content
