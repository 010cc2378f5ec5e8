/*
 * Counts touches in a grid of byte counters and hands them out as Base64 text. UpdateCounter is
 * fed by OnUpdate, which polls the pointer once the map is started, or by the owner in page mode.
 * Starting or resetting clears the grid, so counts must be read before that.
 */
#include "ads/house/display/TouchCounterRecorder.h"

#include "core/utils/Crypto.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"

namespace LmXPromo {

namespace {

const Engine::Registration<TouchCounterRecorder> TOUCH_COUNTER_RECORDER("TouchCounterRecorder");

} // namespace

void TouchCounterRecorder::StartHeatMap(bool isHTML) {
    m_isHTML = isHTML;
    ResetHeatMap();
}

void TouchCounterRecorder::ResetHeatMap() {
    m_gridCounterData.fill(0);
    m_startedHeatMap = true;
}

void TouchCounterRecorder::UpdateCounter(float x, float y) {
    const Engine::Vector2 screen = Engine::Screen::Size();
    const float column = x * (COLUMNS / screen.x);
    const float row = y * (ROWS / screen.y);
    // Checked before the casts, which would turn -0.5 into cell 0. On a 1000 by 2000 screen, (450,
    // 1300) gives column 2.25 and row 6.5, so cell 2 + 5 * 6 = 32; x = 1000 gives column 5 and is
    // dropped.
    if (column >= 0 && column < COLUMNS && row >= 0 && row < ROWS) {
        ++m_gridCounterData.at(static_cast<std::size_t>(column) + COLUMNS * static_cast<std::size_t>(row));
    }
}

std::string TouchCounterRecorder::GetBase64() const {
    return Base64::Encode(std::string(m_gridCounterData.begin(), m_gridCounterData.end()));
}

void TouchCounterRecorder::OnUpdate() {
    if (m_startedHeatMap && !m_isHTML && Engine::Input::WasPointerPressed()) {
        const Engine::Vector2 position = Engine::Input::PointerPosition();
        // Turns the height around, as rows count from the top: on a screen 2000 high, 1900 becomes
        // 100, in row 0.
        UpdateCounter(position.x, Engine::Screen::Size().y - position.y);
    }
}

} // namespace LmXPromo
