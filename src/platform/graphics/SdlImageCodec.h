#pragma once

#include "engine/render/Bitmap.h"

namespace Platform {

/// The ImageCodec on SDL2_image. It needs no window.
class SdlImageCodec final : public Engine::ImageCodec {
public:
    /// A file that claims more pixels than this along a side is refused before any memory is set aside for it.
    static constexpr int MAX_SIDE = 4096;

    std::optional<Engine::Bitmap> Decode(std::string_view bytes) const override;
    std::optional<glm::ivec2> SizeOf(std::string_view bytes) const override;
    std::optional<Engine::Bitmap> Rasterise(std::string_view svg, float scale) const override;
    std::string EncodePng(const Engine::Bitmap& bitmap) const override;
};

} // namespace Platform
