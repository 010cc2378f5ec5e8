/*
 * Finds the boxes to redraw by matching the new list of pieces with the kept one, in order. A
 * piece without a partner in either list becomes damage, since something appeared or vanished
 * there. Update keeps the new list for the next comparison, so it must see each picture drawn on
 * the target, or Forget must be called in between.
 */
#include "engine/render/Damage.h"

namespace Engine {

namespace {

PixelBox Around(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

} // namespace

std::span<const PixelBox> Damage::Update(std::vector<Trace>& traces, const PixelBox& whole) {
    m_boxes.clear();
    if (!m_known || whole != m_whole) {
        m_boxes.push_back(whole);
    } else {
        m_index.clear();
        for (std::size_t i = 0; i < m_kept.size(); ++i) {
            m_index.emplace_back(m_kept[i].look, i);
        }
        std::ranges::sort(m_index);
        m_matched.assign(m_kept.size(), false);

        // Any common subsequence of the two lists will do; this one takes for each piece the first equal piece that
        // comes after the last one taken.
        std::size_t next = 0;
        for (const Trace& trace : traces) {
            // Finds the first kept place from `next` on that has this look. With A, B, C kept and
            // B, A, C new, B takes place 1 and C place 2; A at place 0 is already passed, so its
            // box becomes damage.
            const auto found = std::ranges::lower_bound(m_index, std::pair(trace.look, next));
            if (found != m_index.end() && found->first == trace.look && m_kept[found->second].box == trace.box) {
                m_matched[found->second] = true;
                next = found->second + 1;
            } else {
                Add(trace.box.Within(whole));
            }
        }
        for (std::size_t i = 0; i < m_kept.size(); ++i) {
            if (!m_matched[i]) {
                Add(m_kept[i].box.Within(whole));
            }
        }
        while (m_boxes.size() > MAX_BOXES) {
            JoinNearest();
        }
    }
    m_known = true;
    m_whole = whole;
    m_kept.swap(traces);
    return m_boxes;
}

void Damage::Add(PixelBox box) {
    if (box.IsEmpty()) {
        return;
    }
    // Boxes that overlap are joined, so that nothing inside them is drawn twice.
    for (auto overlap = m_boxes.begin(); overlap != m_boxes.end();) {
        if (overlap->Overlaps(box)) {
            box = Around(box, *overlap);
            m_boxes.erase(overlap);
            // The grown box may now reach boxes that were already passed over, so the search
            // starts again.
            overlap = m_boxes.begin();
        } else {
            ++overlap;
        }
    }
    m_boxes.push_back(box);
}

void Damage::JoinNearest() {
    std::pair<std::size_t, std::size_t> nearest{0, 1};
    int leastWaste = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < m_boxes.size(); ++j) {
            // The pixels that joining would add: two 10 by 10 boxes in a row with a gap of 5 give
            // 250 - 200 = 50.
            const int waste = Around(m_boxes[i], m_boxes[j]).Area() - m_boxes[i].Area() - m_boxes[j].Area();
            if (waste < leastWaste) {
                leastWaste = waste;
                nearest = {i, j};
            }
        }
    }
    const PixelBox joined = Around(m_boxes[nearest.first], m_boxes[nearest.second]);
    // The later place is erased first, because erasing the earlier one would shift it.
    m_boxes.erase(m_boxes.begin() + static_cast<std::ptrdiff_t>(nearest.second));
    m_boxes.erase(m_boxes.begin() + static_cast<std::ptrdiff_t>(nearest.first));
    Add(joined);
}

} // namespace Engine
