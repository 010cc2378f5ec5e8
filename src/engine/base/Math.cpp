/*
 * Converts between Euler angles and quaternions, and builds a rotation from a direction.
 */
#include "engine/base/Math.h"

#include <glm/gtx/euler_angles.hpp>

namespace Engine {

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(const Quaternion& rotation) {
    Vector3 radians;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    // Brings -90 to 270, and a full turn to 0.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 direction = Normalised(forward);
    if (direction == Vector3(0)) {
        return {};
    }
    if (Normalised(glm::cross(up, direction)) == Vector3(0)) {
        // An up vector parallel to the direction leaves the roll undefined, so another is chosen:
        // (0, 0, -1) when looking straight up, +y when looking level.
        up = std::abs(direction.y) > 0.5f ? Vector3(0, 0, -direction.y) : Vector3(0, 1, 0);
    }
    return glm::quatLookAtLH(direction, up);
}

} // namespace Engine
