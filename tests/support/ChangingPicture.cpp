/*
 * Builds a small scene through the harness and sets its pieces for a given frame. Each state
 * follows from the frame number alone, so frames can be set in any order or repeated.
 */
#include "support/ChangingPicture.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace Testing {

namespace {

constexpr int FADE_FRAMES = 30;

} // namespace

ChangingPicture::ChangingPicture(Harness& harness) : m_harness(harness) {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // Centred, with half the screen's height as its size, so that one unit is one pixel: a screen
    // 800 high gives a size of 400.
    harness.Build(fmt::format("{{name: Eye, tag: MainCamera, position: [{}, {}, -10], Camera: {{size: {}}}}}",
                              width / 2, height / 2, height / 2));
    harness.Build(R"(
rect: {}
Canvas: {referenceResolution: [400, 400]}
children:
  - {rect: {}, Image: {colour: "#3050C0", bottomColour: "#80E0F0"}}
  - {name: Mover, rect: {size: 60}, Image: {colour: "#FF8000", radius: 20}}
  - {name: Fader, rect: {anchor: bottomLeft, at: [80, 300], size: 90}, Image: {colour: "#20A040"}}
  - {name: Blinker, rect: {anchor: topRight, at: [-70, -70], size: 50}, Image: {colour: "#FFFFFF", radius: 25}}
  - {name: Still, rect: {anchor: bottomRight, at: [-60, 60], size: 80}, Image: {colour: "#A000A0"}})");
    m_blinker = &harness.Object("Blinker");
}

void ChangingPicture::Change(int frame) {
    m_harness.Object("Mover").GetRect()->SetAnchoredPosition({frame * 7 - 100, frame * 3});
    // Frame 15 gives 0.5. Frames 0 to 30 keep the opacity between 1 and 0.
    const float fade = static_cast<float>(frame) / FADE_FRAMES;
    m_harness.Get<Engine::Image>("Fader").SetColour(Engine::Colour(0.1f, 0.6f, 0.3f, 1 - fade));
    // Shown at frames 0 and 1, hidden at 2 and 3, and so on.
    m_blinker->SetActive(frame % 4 < 2);
}

} // namespace Testing
