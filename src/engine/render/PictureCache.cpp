#include "engine/render/PictureCache.h"

#include "engine/base/RunStatic.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

#include <cstring>

namespace Engine {

namespace {

constexpr int BORDER = 2;
constexpr int SMALL_ATLAS = 1024;
constexpr int LARGE_ATLAS = 2048;
constexpr int LARGE_SCREEN_PIXELS = 1'000'000;
constexpr float MAX_RASTER_SIDE = 2048;
constexpr double IDLE_SECONDS = 5;

// A raster serves for sizes this close to its own, which keeps a growing rectangle from needing one for each frame.
constexpr float MAX_ENLARGEMENT = 1.02f;
constexpr float MAX_REDUCTION = 1.15f;

RunStatic<PictureCache> s_cache;

Bitmap WithClearBorder(const Bitmap& bitmap) {
    return bitmap.Crop(-BORDER, -BORDER, bitmap.width + 2 * BORDER, bitmap.height + 2 * BORDER);
}

/// Repeats the outermost pixels, so that a stretched picture does not fade towards its edges.
Bitmap WithRepeatedBorder(const Bitmap& bitmap) {
    Bitmap bordered = WithClearBorder(bitmap);
    for (int y = 0; y < bordered.height; ++y) {
        const int row = Clamp(y - BORDER, 0, bitmap.height - 1);
        for (int x = 0; x < bordered.width; ++x) {
            const int column = Clamp(x - BORDER, 0, bitmap.width - 1);
            std::memcpy(&bordered.pixels[bordered.Offset(x, y)], &bitmap.pixels[bitmap.Offset(column, row)], 4);
        }
    }
    return bordered;
}

} // namespace

PictureCache& PictureCache::Instance() {
    return *s_cache;
}

const std::shared_ptr<Texture>& PictureCache::Atlas() {
    if (!m_atlas) {
        ReplaceAtlas();
    }
    return m_atlas;
}

const TexturePart& PictureCache::Stamp(std::uint64_t key, const std::function<Bitmap()>& rasterise) {
    if (const auto found = m_stamps.find(key); found != m_stamps.end()) {
        return found->second;
    }
    TexturePart part = Pack(WithClearBorder(rasterise()));
    return m_stamps[key] = std::move(part);
}

TexturePart PictureCache::Picture(const Sprite& sprite, float scale) {
    if (sprite.IsScalable()) {
        const float side = std::max(sprite.Size().x, sprite.Size().y);
        scale = Clamp(scale * side, 1, MAX_RASTER_SIDE) / side;
    } else if (sprite.IsFromFile()) {
        scale = 1;
    } else {
        return {sprite.GetTexture()};
    }
    for (auto [entry, end] = m_rasters.equal_range(sprite.Id()); entry != end; ++entry) {
        Raster& raster = entry->second;
        if (scale <= raster.scale * MAX_ENLARGEMENT && raster.scale <= scale * MAX_REDUCTION) {
            raster.lastUsed = Time::UnscaledNow();
            return raster.part;
        }
    }
    TexturePart part = RasteriseSprite(sprite, scale);
    m_rasters.emplace(sprite.Id(), Raster{scale, Time::UnscaledNow(), part});
    return part;
}

void PictureCache::ReleaseIdle() {
    std::erase_if(m_rasters, [this, oldest = Time::UnscaledNow() - IDLE_SECONDS](const auto& entry) {
        return entry.second.lastUsed < oldest && entry.second.part.texture != m_atlas;
    });
}

TexturePart PictureCache::RasteriseSprite(const Sprite& sprite, float scale) {
    if (!sprite.IsScalable()) {
        return {sprite.GetTexture()};
    }
    const Bitmap bitmap = sprite.Rasterise(scale);
    if (std::max(bitmap.width, bitmap.height) <= Atlas()->Width() / 8) {
        return Pack(WithRepeatedBorder(bitmap));
    }
    return {std::make_shared<Texture>(bitmap)};
}

TexturePart PictureCache::Pack(const Bitmap& bordered) {
    const glm::ivec2 size(bordered.width, bordered.height);
    const auto partOf = [size](const std::shared_ptr<Texture>& texture, glm::ivec2 corner) {
        const Vector2 whole = texture->Size();
        return TexturePart{texture,
                           Rect::Between(Vector2(corner + BORDER) / whole, Vector2(corner + size - BORDER) / whole)};
    };
    const int side = Atlas()->Width();
    if (std::max(size.x, size.y) > side / 2) {
        return partOf(std::make_shared<Texture>(bordered), {0, 0});
    }
    if (m_cursor.x + size.x > side) {
        m_cursor = {0, m_cursor.y + std::exchange(m_rowHeight, 0)};
    }
    if (m_cursor.y + size.y > side) {
        ReplaceAtlas();
    }
    const glm::ivec2 corner = m_cursor;
    m_atlas->Write(corner, bordered);
    m_cursor.x += size.x;
    m_rowHeight = std::max(m_rowHeight, size.y);
    return partOf(m_atlas, corner);
}

void PictureCache::ReplaceAtlas() {
    std::erase_if(m_rasters, [this](const auto& entry) { return entry.second.part.texture == m_atlas; });
    m_stamps.clear();

    // An atlas that filled up quickly may be too small for what is on the screen at once.
    const bool crowded = m_atlas && (m_atlas->Width() == LARGE_ATLAS || Time::UnscaledNow() - m_atlasBegun < 1);
    const int side = crowded || Screen::Width() * Screen::Height() > LARGE_SCREEN_PIXELS ? LARGE_ATLAS : SMALL_ATLAS;
    // The driver may keep a deleted texture's storage for a while, so that how much memory an atlas takes would
    // depend on when it was let go. The one replaced is kept instead, and cleared for the next replacement.
    std::shared_ptr<Texture> next = std::exchange(m_spareAtlas, std::move(m_atlas));
    if (next && next->Width() == side && next.use_count() == 1) {
        next->Fill(Colour::Clear());
    } else {
        next = std::make_shared<Texture>(side, side);
    }
    m_atlas = std::move(next);
    m_atlasBegun = Time::UnscaledNow();
    m_cursor = {0, 0};
    m_rowHeight = 0;
}

} // namespace Engine
