#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>

namespace Engine {

enum class Key { ESCAPE, ENTER, BACKSPACE, SPACE, LEFT, RIGHT, UP, DOWN };

/// A finger, or the mouse while its left button is down. Positions are screen pixels from the lower-left corner.
struct Touch {
    enum class Phase { BEGAN, MOVED, STATIONARY, ENDED };

    int id = 0;
    Phase phase = Phase::BEGAN;
    Vector2 position;
    Vector2 delta;
};

/// What the player did before this frame. The pointer is the mouse or the first finger.
namespace Input {

Vector2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();

/// In the order they began. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

/// While this is off, fingers after the first are ignored.
void SetMultiTouchEnabled(bool enabled);

bool WasKeyPressed(Key key);
const std::string& TypedText();

// For the window and the tests. What they report shows in the next frame. A release waits until its press has been
// seen, so the quickest tap is still held for one frame. Moving a touch that is not down moves the pointer alone.
void ReportPress(int touchId, Vector2 position);
void ReportMove(int touchId, Vector2 position);
void ReportRelease(int touchId, Vector2 position);
void ReportKey(Key key);
void ReportText(std::string text);

// For the runtime.
void BeginFrame();

} // namespace Input

} // namespace Engine
