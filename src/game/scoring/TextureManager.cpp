#include "game/scoring/TextureManager.h"

#include "engine/io/Files.h"
#include "engine/runtime/Application.h"

namespace TextureManager {

std::filesystem::path GetPath() {
    return Engine::Application::DataFolder() / "last_image.png";
}

void SaveTexture(const Engine::Texture& source) {
    const std::string png = Engine::Services::Get<Engine::ImageCodec>().EncodePng(source.Read());
    // A drawing that could not be kept leaves the one before it to the start screen; the write logs the failure.
    std::ignore = Engine::Files().Write(GetPath(), png);
}

Engine::Asset<Engine::Sprite> GetSprite() {
    const auto bytes = Engine::Files().Read(GetPath());
    return bytes ? Engine::Sprite::Decode(*bytes) : nullptr;
}

} // namespace TextureManager
