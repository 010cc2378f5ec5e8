#pragma once

#include "support/Harness.h"

namespace Testing {

/// A picture for the tests of drawing only what changed: on a canvas of 400 x 400 that fills the screen, a gradient
/// and, on it, "Mover", "Fader", "Blinker" and "Still", each named for what Change does to it.
class ChangingPicture {
public:
    /// Builds it, and a camera that sees the whole screen.
    explicit ChangingPicture(Harness& harness);

    /// Sets the pieces as they are at that frame, counted from 0. The fader is almost clear by the 30th.
    void Change(int frame);

private:
    Harness& m_harness;
    Engine::Ref<Engine::SceneObject> m_blinker; ///< Found while it is active, for the frames when it is not.
};

} // namespace Testing
