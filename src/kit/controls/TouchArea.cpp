/*
 * Feeds presses from the areas into one static event through a shared flag.
 */
#include "kit/controls/TouchArea.h"

#include "engine/runtime/Input.h"

namespace LmGameplay {

namespace {

const Engine::Registration<TouchArea> TOUCH_AREA("LmGameplay.TouchArea");

} // namespace

void TouchArea::Describe(Engine::Fields<TouchArea>& fields) {
    fields.Add("workInScreenTransition", &TouchArea::m_workInScreenTransition);
}

void TouchArea::OnUpdate() {
    if (m_workInScreenTransition && *s_pressed && Engine::Input::WasPointerReleased()) {
        SetPressed(false);
        m_workInScreenTransition = false;
    }
}

void TouchArea::SetPressed(bool pressed) {
    *s_pressed = pressed;
    SendInputEvent(pressed ? PressType::DOWN : PressType::UP);
}

void TouchArea::EndPress() {
    // An area may be switched off while nothing is pressed, and listeners must not get an UP for
    // that.
    if (*s_pressed) {
        SetPressed(false);
    }
}

} // namespace LmGameplay
