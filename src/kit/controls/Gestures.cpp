/*
 * Reads the pointer each frame for two separate controls. One notes where and when a press began
 * and judges the whole stroke once, on release. The other turns the line from the press to the
 * finger into a direction in OnUpdate, and OnFixedUpdate applies that direction to the body as
 * force and, if asked, as rotation.
 */
#include "kit/controls/Gestures.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<SwipeDetector> SWIPE_DETECTOR("SwipeDetector");
const Registration<InfinityControls> INFINITY_CONTROLS("InfinityControls");

} // namespace

void SwipeDetector::Describe(Fields<SwipeDetector>& fields) {
    fields.Add("maxAngleDiff", &SwipeDetector::m_maxAngleDiff)
        .Add("minDist", &SwipeDetector::m_minDist)
        .Add("minSpeed", &SwipeDetector::m_minSpeed)
        .Add("onSwipeUp", &SwipeDetector::m_onSwipeUp)
        .Add("onSwipeDown", &SwipeDetector::m_onSwipeDown)
        .Add("onSwipeLeft", &SwipeDetector::m_onSwipeLeft)
        .Add("onSwipeRight", &SwipeDetector::m_onSwipeRight);
}

void SwipeDetector::OnUpdate() {
    if (Input::WasPointerPressed()) {
        m_startPos = Input::PointerPosition();
        m_mouseDownTime = Time::Now();
    }
    if (Input::WasPointerReleased()) {
        const Vector2 stroke = Input::PointerPosition() - m_startPos;
        const float length = glm::length(stroke);
        // Compares average speed without dividing by the time, which may be zero. With the
        // defaults, a stroke of 0.1 s must be longer than 150 pixels, while one of 0.02 s passes
        // 30 and is held to the 60 of m_minDist.
        if (length > m_minSpeed * (Time::Now() - m_mouseDownTime) && length > m_minDist) {
            RaiseSwipe(Normalised(stroke));
        }
    }
}

void SwipeDetector::RaiseSwipe(Vector2 direction) const {
    const auto isAlong = [&](Vector2 axis) {
        // The clamp keeps rounding from pushing the product past 1, where acos gives NaN. Above 45
        // degrees the sectors overlap, and the order of the tests below decides.
        return glm::degrees(std::acos(Clamp(glm::dot(direction, axis), -1, 1))) < m_maxAngleDiff;
    };
    if (isAlong({-1, 0})) {
        m_onSwipeLeft();
    } else if (isAlong({1, 0})) {
        m_onSwipeRight();
    } else if (isAlong({0, 1})) {
        m_onSwipeUp();
    } else if (isAlong({0, -1})) {
        m_onSwipeDown();
    }
}

void InfinityControls::Describe(Fields<InfinityControls>& fields) {
    fields.Add("speed", &InfinityControls::m_speed)
        .Add("rotationLerp", &InfinityControls::m_rotationLerp)
        .Add("direction", &InfinityControls::SetDirection)
        .Add("setLookAt", &InfinityControls::m_setLookAt);
}

void InfinityControls::SetDirection(const Node& name) {
    m_direction = name.Text() == "invert" ? Direction::INVERT : Direction::NON_INVERT;
    if (m_direction == Direction::NON_INVERT && name.Text() != "nonInvert") {
        name.Fail("the direction is either nonInvert or invert");
    }
}

void InfinityControls::OnCreate() {
    m_body = GetComponent<Rigidbody>();
    m_camera = Camera::Main();
}

void InfinityControls::OnUpdate() {
    // Each axis is a fraction of its own side, so on 1000 by 2000 pixels a drag of 100 right and
    // 100 up gives (0.1, 0.05) and leans to the right.
    const Vector2 pointer = Input::PointerPosition() / (m_camera ? m_camera->PixelSize() : Screen::Size());
    if (Input::WasPointerPressed()) {
        m_initialMousePress = pointer;
    }
    const Vector2 drag = Input::IsPointerHeld() ? Normalised(pointer - m_initialMousePress) : Vector2(0);
    m_directionVec = {drag.x, 0, drag.y};
}

void InfinityControls::OnFixedUpdate() {
    // Without a drag there is no heading to push along or look at, so the last rotation stays.
    if (m_directionVec == Vector3(0)) {
        return;
    }
    const Vector3 heading = m_directionVec * static_cast<float>(m_direction);
    m_body->AddForce(heading * m_speed * Time::FIXED_DELTA_TIME);
    if (m_setLookAt) {
        // Turns by a share of what is left in each fixed step: at 0.5, 90 degrees become 45, then
        // 22.5.
        GetTransform().SetRotation(
            glm::slerp(GetTransform().Rotation(), LookRotation(heading), Clamp01(m_rotationLerp)));
    }
}

} // namespace LmGameplay
