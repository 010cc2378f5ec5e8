#pragma once

#include "content/Picture.h"
#include "content/Recording.h"

namespace Content {

/// The score from 0 to 100 that a player would get for this drawing: it goes through the game's renderer and its
/// comparison kernel. The engine must be running, on an empty scene.
int Score(const Picture& picture, const Recording& recording);

} // namespace Content
