/*
 * Spawns copies of a template at even steps of t along a spline and can turn each one along the
 * path. OnStart checks the references and PlaceCopy sets up one copy, using FaceAlong, which
 * spline movements share.
 */
#include "kit/paths/SplinePlacer.h"

#include "engine/base/Log.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<SplinePlacer> SPLINE_PLACER("LmGameplay.SplinePlacer");

Vector3 AxisOf(const Transform& transform, DirectionVector direction) {
    // In the order of DirectionVector, whose value is the index; the two must change together.
    const std::array axes = {transform.Up(),       -transform.Up(),    transform.Forward(),
                             -transform.Forward(), -transform.Right(), transform.Right()};
    const auto index = static_cast<std::size_t>(direction);
    return index < axes.size() ? axes[index] : Vector3(0);
}

} // namespace

void FaceAlong(Transform& turned, const Transform& guide, Vector3 heading, DirectionVector up) {
    const Vector3 forward = guide.LocalPosition() + heading - turned.Position();
    // Without a direction to look in, the rotation stays as it is.
    if (Normalised(forward) != Vector3(0)) {
        turned.SetRotation(LookRotation(forward, AxisOf(guide, up)));
    }
}

void SplinePlacer::Describe(Fields<SplinePlacer>& fields) {
    fields.Add("spline", &SplinePlacer::m_spline)
        .Add("density", &SplinePlacer::m_density)
        .Add("objectToSpawn", &SplinePlacer::m_objectToSpawn)
        .Add("faceDirection", &SplinePlacer::m_faceDirection)
        .Add("rotationDirection", &SplinePlacer::m_rotationDirection);
}

void SplinePlacer::OnStart() {
    if (!m_spline || !m_objectToSpawn) {
        // When both are missing, the spline is the one reported.
        Log::Error("{} is null ({})", m_spline ? "Object to spawn on spline" : "Spline", Object().Name());
        return;
    }
    // A density of 2.5 gives three copies, at 0, 0.4 and 0.8; zero or less gives none.
    for (int copy = 0; static_cast<float>(copy) < m_density; ++copy) {
        PlaceCopy(static_cast<float>(copy) / m_density);
    }
}

void SplinePlacer::PlaceCopy(float t) const {
    Transform& copy = m_objectToSpawn->Instantiate(&Object())->GetTransform();
    copy.SetPosition(m_spline->GetPoint(t));
    // Clears the world rotation, so a copy that is not turned ignores that of its parent.
    copy.SetRotation(Quaternion());
    if (m_faceDirection) {
        // Comes after the position, from which FaceAlong works out the direction.
        FaceAlong(copy, GetTransform(), m_spline->GetVelocity(t), m_rotationDirection);
    }
}

} // namespace LmGameplay
