#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

/// The palette under the board. In the tutorial it offers the second colour, and only that, once stage one is done.
class ColourChanger final : public Engine::Component {
public:
    enum class State { CLOSED, OPEN, NUM };

    static void Describe(Engine::Fields<ColourChanger>& fields);

    /// Moves the tick to that button. A palette button calls this and the next.
    void ButtonHit(int buttonID);

    /// Takes that button's colour.
    void OnPaletteButtonPressed(const Engine::Ref<Engine::Image>& image);

    void OnButtonPressed() { m_state = m_state == State::OPEN ? State::CLOSED : State::OPEN; }
    void Open() { m_state = State::OPEN; }
    void Close() { m_state = State::CLOSED; }

    /// Shows the palette of another picture.
    void SetDebug(int imageIndex);

private:
    void OnCreate() override;
    void OnStart() override;
    void HandleFTUEStageCompleted(int stage);

    void ShowPalette(const std::vector<Engine::Colour>& colours, int firstIndex);
    void ShowTick(int index);
    Engine::Ref<Engine::Image> ButtonAt(int index) const;

    // Both in palette order.
    std::vector<Engine::Ref<Engine::Image>> m_paletteImages;
    std::vector<Engine::Ref<Engine::SceneObject>> m_buttonTicks;
    State m_state = State::CLOSED;
};
