#pragma once

#include "engine/render/Sprite.h"

/// Keeps the player's last drawing in the data folder, for the home screen.
namespace TextureManager {

std::filesystem::path GetPath();

/// Replaces the saved drawing. After a failure, which is logged, the old one stands.
void SaveTexture(const Engine::Texture& source);

/// Null when there is no saved drawing or it cannot be decoded.
Engine::Asset<Engine::Sprite> GetSprite();

} // namespace TextureManager
