/*
 * Makes config folders on demand and picks a level's palette from a list.
 */
#include "kit/collections/Configs.h"

#include "engine/base/Log.h"

namespace LmGameplay {

namespace {

const Engine::Registration<SimplePaletteManager> SIMPLE_PALETTE_MANAGER("LmGameplay.SimplePaletteManager");

} // namespace

void ConfigBase::ValidateDirectory(const std::filesystem::path& directory) {
    // With an error code the call reports a failure instead of throwing, so the caller carries on
    // after the warning. A folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Engine::Log::Warning("Cannot create {}: {}", directory.string(), error.message());
    }
}

void SimplePaletteManager::Describe(Engine::Fields<SimplePaletteManager>& fields) {
    fields.Add("palettes", &SimplePaletteManager::m_palettes);
}

Engine::Asset<SimplePaletteScriptable> SimplePaletteManager::GetPaletteForLevel(int levelIndex) const {
    // With 3 palettes, level 4 gets the one at 4 % 3 = 1. The empty case is split off first, since
    // a remainder by zero is undefined.
    return m_palettes.empty() ? nullptr : m_palettes[static_cast<std::size_t>(levelIndex) % m_palettes.size()];
}

} // namespace LmGameplay
