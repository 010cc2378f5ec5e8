#pragma once

#include "engine/physics/Colliders.h"

namespace Engine {

/// Moves its object at a velocity, in each fixed step. There is no gravity, and contacts do not change its course.
class Rigidbody final : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    Vector3 Velocity() const { return m_velocity; }
    void SetVelocity(Vector3 velocity) { m_velocity = velocity; }

    /// Pushes for the length of the next fixed step.
    void AddForce(Vector3 force) { m_force += force; }

    /// For Physics::Step.
    void Advance(float seconds);

private:
    void OnCreate() override;

    Vector3 m_velocity{0};
    Vector3 m_force{0};
    float m_mass = 1;
    float m_drag = 0; ///< The share of the velocity that is lost each second.
};

/// Mixed into a component that wants to know when a collider of its object begins to overlap another, one of the two
/// being a trigger. At least one of them must be on or below a Rigidbody, and not both below the same.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerEnter2D(const Ref<Collider2D>& /*other*/) {}

protected:
    virtual ~TriggerHandler() = default;
};

namespace Physics {

/// How `a` would have to move to get out of `b`, if their objects stood so. None when they would not overlap.
std::optional<Penetration> ComputePenetration(const Collider& a, Vector3 positionA, const Quaternion& rotationA,
                                              const Collider& b, Vector3 positionB, const Quaternion& rotationB);

// Bodies and colliders announce themselves as they are created.
void Add(Rigidbody& body);
void Add(ColliderBase& collider);

/// For the runtime: moves the bodies by one fixed step, then reports the trigger contacts that have begun.
void Step();

} // namespace Physics

} // namespace Engine
