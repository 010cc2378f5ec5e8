#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct AnimatedProperty;

/// The keyframes of one property of one object.
class AnimationTrack {
public:
    /// Reads a member `Object.property: keys` of a map. Throws DataError.
    AnimationTrack(const Node& member, const Scope& scope);

    const Keyframes& Keys() const { return m_keys; }

    // Once the object is gone, these give zero and do nothing.
    Vector4 Get() const;
    void Set(Vector4 value) const;

    /// False for a switch, which has no values in between.
    bool Blends() const;

private:
    Ref<SceneObject> m_object;
    const AnimatedProperty* m_property = nullptr;
    Keyframes m_keys;
};

} // namespace Engine
