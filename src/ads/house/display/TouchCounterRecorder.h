#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace LmXPromo {

/// Counts the touches on a house ad in a coarse grid over the screen. It reads the pointer itself, or in page mode is
/// told of each touch.
class TouchCounterRecorder final : public Engine::Component {
public:
    void StartHeatMap(bool isHTML);
    void ResetHeatMap();

    /// Keeps the counts.
    void StopHeatMap() { m_startedHeatMap = false; }

    /// Counts a touch, given in pixels from the upper-left corner. One outside the screen is not counted.
    void UpdateCounter(float x, float y);

    /// One byte for each cell, row by row from the top. A count wraps round at 256.
    std::string GetBase64() const;

private:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 10;

    void OnUpdate() override;

    std::array<std::uint8_t, std::size_t{COLUMNS} * ROWS> m_gridCounterData{};
    bool m_startedHeatMap = false;
    bool m_isHTML = false;
};

} // namespace LmXPromo
