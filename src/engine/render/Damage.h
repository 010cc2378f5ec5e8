#pragma once

#include "engine/render/PixelBox.h"

#include <span>
#include <vector>

namespace Engine {

/// What one visible piece leaves on its target: where, and a digest of everything that decides its pixels.
struct Trace {
    PixelBox box;
    std::uint64_t look = 0;
};

/// Compares a picture with the one drawn before it on a target that keeps its pixels, and tells where the two can
/// differ. A pixel outside the damage is covered by the same pieces in the same order in both, so it is already right.
class Damage {
public:
    /// At most this many boxes come back; nearby damage is joined to keep within it.
    static constexpr std::size_t MAX_BOXES = 4;

    /// Where the picture of `traces`, given topmost first, can differ from the one before: a few boxes that do not
    /// overlap. All of `whole` when nothing is known of the one before. Keeps `traces` for the next picture.
    std::span<const PixelBox> Update(std::vector<Trace>& traces, const PixelBox& whole);

    /// Nothing is known of what the target holds, so the next picture is drawn whole.
    void Forget() { m_known = false; }

private:
    void Add(PixelBox box);
    void JoinNearest();

    bool m_known = false;
    PixelBox m_whole;
    std::vector<Trace> m_kept;
    std::vector<std::pair<std::uint64_t, std::size_t>> m_index; ///< Of m_kept, by look and then place.
    std::vector<bool> m_matched;
    std::vector<PixelBox> m_boxes;
};

} // namespace Engine
