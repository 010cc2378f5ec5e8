#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Call.h"

namespace LmGameplay {

/// Turns a quick stroke anywhere on the screen into one of four calls.
class SwipeDetector final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SwipeDetector>& fields);

private:
    void OnUpdate() override;
    void RaiseSwipe(Engine::Vector2 direction) const;

    float m_maxAngleDiff = 45; ///< Degrees off an axis.
    float m_minDist = 60;      ///< In pixels.
    float m_minSpeed = 1500;   ///< Pixels a second.
    Engine::Call m_onSwipeUp;
    Engine::Call m_onSwipeDown;
    Engine::Call m_onSwipeLeft;
    Engine::Call m_onSwipeRight;
    Engine::Vector2 m_startPos{0};
    double m_mouseDownTime = 0;
};

/// Pushes its object's rigid body over the ground, the way the finger has moved since it went down.
class InfinityControls final : public Engine::Component {
public:
    enum class Direction { NON_INVERT = 1, INVERT = -1 };

    static void Describe(Engine::Fields<InfinityControls>& fields);

    /// A unit vector, or zero. Up on the screen is +z.
    Engine::Vector3 GetMoveDirecrtion() const { return m_directionVec; }
    float GetSpeed() const { return m_speed; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void SetDirection(const Engine::Node& name);

    float m_speed = 10;
    float m_rotationLerp = 0.5f;
    Direction m_direction = Direction::NON_INVERT;
    bool m_setLookAt = false;
    Engine::Ref<Engine::Rigidbody> m_body;
    Engine::Vector2 m_initialMousePress{0};
    Engine::Vector3 m_directionVec{0};
    Engine::Ref<Engine::Camera> m_camera;
};

} // namespace LmGameplay
