#pragma once

#include "engine/scene/Template.h"
#include "kit/paths/Spline.h"

namespace LmGameplay {

/// One of a transform's own axes.
enum class DirectionVector { UP, DOWN, FORWARD, BACKWARD, LEFT, RIGHT };

constexpr std::string_view NamesOf(DirectionVector) {
    return "up down forward backward left right";
}

/// Turns `turned` to look at the world point that is `guide`'s local position plus `heading`, with that axis of `guide`
/// as its up.
void FaceAlong(Engine::Transform& turned, const Engine::Transform& guide, Engine::Vector3 heading, DirectionVector up);

/// Lays `density` copies of a template along a spline when it starts: one at the beginning and none at the end.
class SplinePlacer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SplinePlacer>& fields);

private:
    void OnStart() override;
    void PlaceCopy(float t) const;

    Engine::Ref<Spline> m_spline;
    float m_density = 3;
    Engine::Asset<Engine::Template> m_objectToSpawn;
    bool m_faceDirection = false;
    DirectionVector m_rotationDirection = DirectionVector::UP;
};

} // namespace LmGameplay
