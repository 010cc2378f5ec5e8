#pragma once

#include "engine/ui/Fonts.h"

namespace Platform {

/// The installed fonts, through fontconfig, HarfBuzz and FreeType. Each face is opened when a text first needs it.
std::shared_ptr<Engine::Fonts> OpenFonts();

} // namespace Platform
