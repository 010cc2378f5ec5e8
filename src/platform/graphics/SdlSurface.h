#pragma once

#include "engine/render/Bitmap.h"

#include <SDL.h>

namespace Platform {

/// Owns an SDL object that `RELEASE` frees.
template <class T, auto RELEASE>
using SdlPointer = std::unique_ptr<T, std::integral_constant<decltype(RELEASE), RELEASE>>;

using SdlSurface = SdlPointer<SDL_Surface, &SDL_FreeSurface>;

/// Null when there is no memory for it.
SdlSurface ToSurface(const Engine::Bitmap& bitmap);

} // namespace Platform
