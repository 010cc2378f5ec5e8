#pragma once

#include "engine/base/Event.h"
#include "engine/base/RunStatic.h"
#include "engine/ui/Pointer.h"

namespace LmGameplay {

/// Turns presses on its rectangle into one static event, so that a listener need not know which area took the touch.
/// All areas share one press: it also ends when any of them is switched off or destroyed.
class TouchArea final : public Engine::Component, public Engine::PointerHandler {
public:
    enum class PressType { DOWN, UP };
    using InputEvent = Engine::Event<PressType>;

    static inline InputEvent Input;

    static void Describe(Engine::Fields<TouchArea>& fields);

    static void SendInputEvent(PressType press) { Input.Raise(press); }

private:
    void OnPointerDown(const Engine::PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const Engine::PointerEvent&) override { SetPressed(false); }
    void OnUpdate() override;
    void OnDisable() override { EndPress(); }
    void OnDestroy() override { EndPress(); }

    static void SetPressed(bool pressed);
    static void EndPress();

    static inline Engine::RunStatic<bool> s_pressed;

    /// Catches the one release that a change of screen keeps from the area.
    bool m_workInScreenTransition = false;
};

} // namespace LmGameplay
