#pragma once

#include "engine/render/Sprite.h"

#include <unordered_map>

namespace Engine {

/// Where a picture lies in a texture, in shares of that texture.
struct TexturePart {
    std::shared_ptr<const Texture> texture;
    Rect uv{0, 0, 1, 1};
};

/// The rasterised forms of sprites and stamps. Small ones share an atlas, so that they can be drawn in one batch. When
/// the atlas is full a fresh one takes its place, and whatever is still wanted is rasterised again.
class PictureCache {
public:
    static PictureCache& Instance();

    /// The picture is surrounded by clear pixels.
    const TexturePart& Stamp(std::uint64_t key, const std::function<Bitmap()>& rasterise);

    /// The sprite at about `scale` times its own size if it is scalable, and else at its own size.
    TexturePart Picture(const Sprite& sprite, float scale);

    /// Lets go of the sprites that have not been asked for in a while.
    void ReleaseIdle();

private:
    struct Raster {
        float scale = 1;
        double lastUsed = 0;
        TexturePart part;
    };

    const std::shared_ptr<Texture>& Atlas();
    TexturePart RasteriseSprite(const Sprite& sprite, float scale);

    /// Takes a bitmap that already has its border.
    TexturePart Pack(const Bitmap& bordered);
    void ReplaceAtlas();

    std::shared_ptr<Texture> m_atlas;
    std::shared_ptr<Texture> m_spareAtlas; ///< The one before, unless something else still draws with it.
    double m_atlasBegun = 0;
    glm::ivec2 m_cursor{0};
    int m_rowHeight = 0;
    std::unordered_map<std::uint64_t, TexturePart> m_stamps;
    std::unordered_multimap<std::uint64_t, Raster> m_rasters;
};

} // namespace Engine
