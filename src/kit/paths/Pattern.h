#pragma once

#include "engine/animation/AnimationCurve.h"
#include "kit/paths/SplinePlacer.h"

namespace LmGameplay {

/// Takes a transform's local rotation, scale or position from one value to another, or along a spline, or just waits.
class PatternMovement final : public Engine::Component {
public:
    enum class TYPE { DELAY, ROTATION, SCALE, POSITION, SPLINE };

    /// Gets the seconds by which the last frame ran past the end.
    using Callback = std::function<void(float)>;

    static void Describe(Engine::Fields<PatternMovement>& fields);

    /// In component order.
    static std::vector<Engine::Ref<PatternMovement>> AllOn(const Engine::SceneObject& object);

    void Play(Callback callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    void PlayBackwards(Callback callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    void Pause() { m_active = false; }

    /// With `reset` the transform goes back to the initial value.
    void Stop(bool reset);

    int Loops() const { return m_loops; }
    void SetLoops(int loops) { m_loops = loops; }
    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    float Duration() const { return m_duration; }
    Engine::Vector3 Initial() const { return m_initial; }
    Engine::Vector3 GetStart() const { return m_initial; }
    Engine::Vector3 End() const { return m_end; }
    Engine::Vector3 GetEnd() const { return m_end; }
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    void SetRotationDirectionVector(DirectionVector up) { m_rotationDirectionVector = up; }
    bool Orientate() const { return m_orientateToSplineDirection; }
    void SetOrientate(bool orientate) { m_orientateToSplineDirection = orientate; }

    /// The component's own transform unless it was given another; empty when that one has been destroyed.
    Engine::Ref<Engine::Transform> MovementTransform() const { return m_MovementTransform.value_or(&GetTransform()); }
    void SetMovementTarget(const Engine::Ref<Engine::Transform>& transform);

    // For editing tools.
    void GrabRotationInitial() { m_initial = MovementTransform()->LocalEulerAngles(); }
    void GrabRotationEnd() { m_end = MovementTransform()->LocalEulerAngles(); }
    void GrabScaleInitial() { m_initial = MovementTransform()->LocalScale(); }
    void GrabScaleEnd() { m_end = MovementTransform()->LocalScale(); }
    void SetPositionInitial(Engine::Vector3 position) { m_initial = position; }
    void SetPositionEnd(Engine::Vector3 position) { m_end = position; }
    void ApplyOffset(Engine::Vector3 offset);
    void SetEditorValues(Engine::Colour colour) { m_directionColour = colour; }
    Engine::Colour GetSplineDirectionColour() const { return m_directionColour; }
    Engine::Vector3 GetSplinePoint(float t) const { return m_spline->GetPoint(t); }
    int GetSplineCount() const { return m_spline->CurveCount(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Rewind();
    void Apply(float ratio) const;
    Engine::Vector3 GetValue(float ratio) const;
    void FollowSpline(Engine::Transform& transform, float t) const;

    TYPE m_type = TYPE::DELAY;
    Engine::Vector3 m_initial{0};
    Engine::Vector3 m_end{1};
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 0;
    int m_loops = 0; ///< The plays after the first; endless when negative.
    Engine::AnimationCurve m_curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float m_initialTime = 0; ///< A phase: the play starts and ends this far into its cycle.
    float m_timeOffset = 0;
    bool m_playAtStart = false;
    Engine::Ref<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    Engine::Colour m_directionColour{0, 1, 0, 1};
    float m_timer = 0;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Callback m_callback;
    float m_speedMultiplier = 1;
    std::optional<Engine::Ref<Engine::Transform>> m_MovementTransform;
};

constexpr std::string_view NamesOf(PatternMovement::TYPE) {
    return "delay rotation scale position spline";
}

/// Plays the movements of its object one after another, for ever, in a ring or to and fro. Their own start, loop and
/// ping-pong settings are overruled, and those that take no time are skipped.
class Pattern final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Pattern>& fields);

    void PlayPattern() { PlayNext(); }
    void PlayNext();
    void StopPattern();

private:
    void OnCreate() override { m_movements = PatternMovement::AllOn(Object()); }
    void OnStart() override;

    void Advance();
    void OnMovementEnded(float overshoot);

    std::vector<Engine::Ref<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
    float m_speedMultiplier = 1;
    float m_timeOffset = 0;
    bool m_pingpong = false;
    bool m_playOnStart = true;
};

} // namespace LmGameplay
