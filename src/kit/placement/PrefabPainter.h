#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace LmGameplay {

/// The settings of a brush that scatters copies of templates while a scene is built. It does nothing in the game.
class PrefabPainter final : public Engine::Component {
public:
    enum class HandleType { CIRCLE, CUBE, SPHERE };
    enum class SpawnOrigin { CENTRE, BOTTOM };
    enum class RotationDirection { UP, DOWN, FORWARD, BACKWARD, RIGHT, LEFT };

    static void Describe(Engine::Fields<PrefabPainter>& fields);

    std::vector<Engine::Asset<Engine::Template>> prefabToSpawn;
    std::vector<float> randomWeights;
    Engine::Ref<Engine::Transform> spawnParent;
    Engine::LayerMask mask;
    Engine::LayerMask layersToCheckContact;
    bool snapYToSurface = false;
    float spawnTime = 0.1f;
    int maxSpawnAttempts = 10;
    bool allowOverlap = false;
    bool rotateAlignToSurface = false;
    bool noContact = false;
    Engine::Vector3 spawnOffset{0};
    Engine::Colour handleColour{1, 0, 0, 1};
    HandleType handleType = HandleType::CIRCLE;
    SpawnOrigin spawnOrigin = SpawnOrigin::CENTRE;
    RotationDirection rotationDirection = RotationDirection::UP;
    bool spawnOnEdge = false;
    bool physicsOptions = false;
    bool contactOptions = false;
    bool editorOptions = true;
    bool spawnOptions = true;
    bool rotationOptions = false;
    bool info = false;
    int maxIterations = 50;
    float size = 1;
    float sizeIncrease = 0.1f;
    int density = 1;
    bool randomRotEnabled = false;
    bool randomRotEnabledX = false;
    bool randomRotEnabledY = false;
    bool randomRotEnabledZ = false;
    Engine::Vector2 randomRotationX{0};
    Engine::Vector2 randomRotationY{0};
    Engine::Vector2 randomRotationZ{0};
    std::vector<Engine::Ref<Engine::SceneObject>> spawnedChildren;
};

constexpr std::string_view NamesOf(PrefabPainter::HandleType) {
    return "circle cube sphere";
}

constexpr std::string_view NamesOf(PrefabPainter::SpawnOrigin) {
    return "centre bottom";
}

constexpr std::string_view NamesOf(PrefabPainter::RotationDirection) {
    return "up down forward backward right left";
}

namespace CollisionHelper {

/// Whether the target's collider overlaps that of one of the objects strictly within `distance` of it. A target without
/// a collider counts as overlapping; an object with a mesh that is not convex is logged and skipped.
bool DoesIntersectWithOtherSpawnedObjects(const Engine::SceneObject& target,
                                          std::span<const Engine::Ref<Engine::SceneObject>> objectsToCheck,
                                          float distance = std::numeric_limits<float>::max());

} // namespace CollisionHelper

} // namespace LmGameplay
