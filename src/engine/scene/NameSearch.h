#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The shallowest object at `path` among `tops` and their descendants, or null. In "Row/Name" each name is looked for
/// anywhere below the one before.
SceneObject* FindByPath(std::span<SceneObject* const> tops, std::string_view path, Search search);

} // namespace Engine
