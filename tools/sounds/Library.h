#pragma once

#include "Track.h"

#include <map>
#include <string>

namespace Sounds {

/// Tracks by the name of their file. All are in C major, so that sounds which overlap agree.
using Library = std::map<std::string, Track>;

void AddEffects(Library& library);
void AddMusic(Library& library);

} // namespace Sounds
