/*
 * Moves a transform over time and strings such movements into a sequence. While a movement is
 * active, OnUpdate advances its timer, turns it into a ratio and hands that to Apply, which writes
 * the transform. When its loops have run out it calls back with the overshoot. Pattern hooks
 * OnMovementEnded to that callback and starts the next movement that far in, so no time is lost
 * between the two. PlayNext relies on the list of movements that OnCreate collects.
 */
#include "kit/paths/Pattern.h"

#include "core/utils/ListExtensions.h"
#include "engine/runtime/Time.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<PatternMovement> PATTERN_MOVEMENT("LmGameplay.PatternMovement");
const Registration<Pattern> PATTERN("LmGameplay.Pattern");

// Divides out the parent's scale, so that the distance from the parent stays the same in world
// units: 6 under a parent scaled by 2 becomes a local 3.
Vector3 WithoutParentScale(Vector3 position, const Transform& transform) {
    const SceneObject* parent = transform.Object().Parent();
    const Vector3 scale = parent ? parent->GetTransform().WorldScale() : Vector3(1);
    return {Ratio(position.x, scale.x), Ratio(position.y, scale.y), Ratio(position.z, scale.z)};
}

// An empty reference or a negative duration counts as no time, which makes PlayNext skip the
// movement.
float LengthOf(const Ref<PatternMovement>& movement) {
    return movement ? std::max(0.0f, movement->Duration()) : 0;
}

} // namespace

void PatternMovement::Describe(Fields<PatternMovement>& fields) {
    fields.Add("type", &PatternMovement::m_type)
        .Add("initial", &PatternMovement::m_initial)
        .Add("end", &PatternMovement::m_end)
        .Add("pingpong", &PatternMovement::m_pingpong)
        .Add("reversed", &PatternMovement::m_reversed)
        .Add("duration", &PatternMovement::m_duration)
        .Add("loops", &PatternMovement::m_loops)
        .Add("curve", &PatternMovement::m_curve)
        .Add("initialTime", &PatternMovement::m_initialTime)
        .Add("timeOffset", &PatternMovement::m_timeOffset)
        .Add("playAtStart", &PatternMovement::m_playAtStart)
        .Add("spline", &PatternMovement::m_spline)
        .Add("rotationDirectionVector", &PatternMovement::m_rotationDirectionVector)
        .Add("orientateToSplineDirection", &PatternMovement::m_orientateToSplineDirection)
        .Add("directionColour", &PatternMovement::m_directionColour)
        .Add("movementTransform", &PatternMovement::m_MovementTransform);
}

std::vector<Ref<PatternMovement>> PatternMovement::AllOn(const SceneObject& object) {
    std::vector<Ref<PatternMovement>> movements;
    for (const auto& component : object.Components()) {
        if (auto* movement = dynamic_cast<PatternMovement*>(component.get())) {
            movements.emplace_back(movement);
        }
    }
    return movements;
}

// The loop count has to be 0 here: OnUpdate reports the end only when no loops are left, so an
// endless movement would hold up the pattern for good.
void PatternMovement::OnCreate() {
    if (GetComponent<Pattern>()) {
        m_playAtStart = false;
        m_loops = 0;
        m_timeOffset = 0;
        m_pingpong = false;
    }
}

void PatternMovement::OnStart() {
    if (m_playAtStart) {
        Play({}, m_timeOffset);
    }
}

void PatternMovement::SetMovementTarget(const Ref<Transform>& transform) {
    m_MovementTransform = transform ? std::optional(transform) : std::nullopt;
}

void PatternMovement::ApplyOffset(Vector3 offset) {
    m_initial += offset;
    m_end += offset;
}

void PatternMovement::Rewind() {
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
}

// Rewind comes first because it overwrites the timer, to which the offset is then added: an
// initial time of 0.5 and an offset of 0.2 start at 0.7.
void PatternMovement::Play(Callback callback, float timeOffset, float speedMultiplier) {
    Rewind();
    m_callback = std::move(callback);
    m_active = true;
    m_timer += timeOffset;
    m_speedMultiplier = speedMultiplier;
}

void PatternMovement::PlayBackwards(Callback callback, float timeOffset, float speedMultiplier) {
    Play(std::move(callback), timeOffset, speedMultiplier);
    // Must follow Play, whose Rewind resets the direction. A movement that is already reversed
    // runs forwards here.
    m_internalReversed = !m_reversed;
}

// The callback is not called, so a pattern that is waiting for this movement does not go on.
void PatternMovement::Stop(bool reset) {
    m_active = false;
    Rewind();
    const Ref<Transform> transform = MovementTransform();
    if (!reset || !transform) {
        return;
    }
    if (m_type == TYPE::ROTATION) {
        transform->SetLocalEulerAngles(m_initial);
    } else if (m_type == TYPE::SCALE) {
        transform->SetLocalScale(m_initial);
    } else if (m_type == TYPE::POSITION) {
        transform->SetLocalPosition(m_initial);
    } else if (m_type == TYPE::SPLINE && m_spline) {
        transform->SetLocalPosition(m_spline->GetPoint(0));
        transform->SetLocalRotation(Quaternion());
    }
}

void PatternMovement::OnUpdate() {
    if (!m_active) {
        return;
    }
    const float endTime = m_initialTime + m_duration;
    // Without a duration there is nothing to divide by, so the transform goes straight to the
    // final value.
    if (m_duration <= 0) {
        Apply(1);
    } else if (m_timer < endTime) {
        m_timer += Time::DeltaTime() * m_speedMultiplier;
        // With an initial time the play passes the end of the cycle and goes on from its
        // beginning. For a duration of 2 and an initial time of 0.5 the timer runs from 0.5 to
        // 2.5, and at 2.2 the ratio is 0.1.
        const bool hasWrapped = m_timer > m_duration && m_initialTime > 0;
        Apply(std::min((hasWrapped ? m_timer - m_duration : m_timer) / m_duration, 1.0f));
    }
    if (m_timer < endTime) {
        return;
    }
    const float overshoot = m_timer - endTime;
    if (m_currentLoops == 0) {
        // Cleared before the callback, because a pattern with a single movement plays this same
        // one again from inside it, and clearing afterwards would stop that play.
        m_active = false;
        CallOnce(m_callback, overshoot);
        return;
    }
    // A count of 2 goes to 1 and then 0, which makes three plays. A negative count settles at -1
    // and never reaches 0.
    m_currentLoops = std::max(m_currentLoops - 1, -1);
    m_timer = m_initialTime + overshoot;
    // Flips the direction when ping-pong is on and keeps it otherwise.
    m_internalReversed = m_internalReversed != m_pingpong;
}

// DELAY matches no branch, so such a movement just lets the timer run.
void PatternMovement::Apply(float ratio) const {
    const Ref<Transform> transform = MovementTransform();
    if (!transform) {
        return;
    }
    if (m_type == TYPE::ROTATION) {
        transform->SetLocalEulerAngles(GetValue(ratio));
    } else if (m_type == TYPE::SCALE) {
        transform->SetLocalScale(GetValue(ratio));
    } else if (m_type == TYPE::POSITION) {
        transform->SetLocalPosition(WithoutParentScale(GetValue(ratio), *transform));
    } else if (m_type == TYPE::SPLINE && m_spline) {
        // Going back mirrors the ratio before the curve is applied, which retraces the same
        // timing. GetValue swaps the two ends instead, so there the easing starts alike in both
        // directions.
        FollowSpline(*transform, m_curve.Evaluate(m_internalReversed ? 1 - ratio : ratio));
    }
}

Vector3 PatternMovement::GetValue(float ratio) const {
    const float weight = m_curve.Evaluate(ratio);
    return m_internalReversed ? Lerp(m_end, m_initial, weight) : Lerp(m_initial, m_end, weight);
}

void PatternMovement::FollowSpline(Transform& transform, float t) const {
    // The position is set first because FaceAlong reads it from this same transform.
    transform.SetLocalPosition(m_spline->GetPoint(t));
    if (m_orientateToSplineDirection) {
        FaceAlong(transform, transform, Normalised(m_spline->GetVelocity(t)), m_rotationDirectionVector);
    }
}

void Pattern::Describe(Fields<Pattern>& fields) {
    fields.Add("backWards", &Pattern::m_backWards)
        .Add("speedMultiplier", &Pattern::m_speedMultiplier)
        .Add("timeOffset", &Pattern::m_timeOffset)
        .Add("pingpong", &Pattern::m_pingpong)
        .Add("playOnStart", &Pattern::m_playOnStart)
        .Operation("PlayPattern", &Pattern::PlayPattern)
        .Operation("StopPattern", &Pattern::StopPattern);
}

void Pattern::OnStart() {
    if (m_playOnStart) {
        PlayNext();
    }
}

void Pattern::PlayNext() {
    float length = 0;
    for (const Ref<PatternMovement>& movement : m_movements) {
        length += LengthOf(movement);
    }
    // Also covers an empty list. Without this return the loop below would skip movements for ever.
    if (length == 0) {
        return;
    }
    // Twice the length leads back to the same place, in a ring as well as to and fro.
    if (m_timeOffset > 0) {
        // With movements of 2 and 3 seconds an offset of 23 becomes 3. From the start of a ring
        // that passes over the first and enters the second 1 second in.
        m_timeOffset = std::fmod(m_timeOffset, 2 * length);
    }
    for (Advance();; Advance()) {
        const float duration = LengthOf(m_movements[m_current]);
        if (duration == 0) {
            continue;
        }
        if (m_timeOffset < 0) {
            // A negative offset counts back from the end of this movement: -0.5 with a duration of
            // 2 starts at 1.5.
            m_timeOffset = std::fmod(std::fmod(m_timeOffset, duration) + duration, duration);
        }
        // Written as a negation so that an offset that is not a number ends the loop too.
        if (!(m_timeOffset >= duration)) {
            break;
        }
        m_timeOffset -= duration;
    }
    // Chosen after the loop, since Advance may have turned the direction round.
    const auto play = m_backWards ? &PatternMovement::PlayBackwards : &PatternMovement::Play;
    (*m_movements[m_current].*play)(Bind(this, &Pattern::OnMovementEnded), m_timeOffset, m_speedMultiplier);
}

// Needs at least one movement, which PlayNext has made sure of. To and fro, the movement at either
// end plays twice running, once each way: three movements go 0, 1, 2, 2, 1, 0, 0. A ring goes 0,
// 1, 2, 0.
void Pattern::Advance() {
    const int count = ListExtensions::Count(m_movements);
    m_current += m_backWards ? -1 : 1;
    if (m_current < 0) {
        m_current = 0;
        m_backWards = false;
    } else if (m_current >= count) {
        m_current = m_pingpong ? count - 1 : 0;
        m_backWards = m_pingpong;
    }
}

void Pattern::OnMovementEnded(float overshoot) {
    m_timeOffset = overshoot;
    PlayNext();
}

void Pattern::StopPattern() {
    // The index is still -1 before the first play. It is kept after a stop, so the next
    // PlayPattern goes on with the following movement.
    if (ListExtensions::IsValidIndex(m_movements, m_current) && m_movements[m_current]) {
        m_movements[m_current]->Stop(false);
    }
}

} // namespace LmGameplay
