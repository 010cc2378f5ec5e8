#pragma once

#include "engine/ui/Canvas.h"
#include "kit/controls/TouchArea.h"

namespace LmGameplay {

/// What a drag steers. It must also be an Engine::Tracked, so that its control notices when it has gone.
class IDragControllable {
public:
    /// The offset is in screen widths on both axes, times the control's factor.
    virtual void ControlChanged(Engine::Vector2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;

protected:
    virtual ~IDragControllable() = default;
};

class IJoyControllable : public virtual IDragControllable {};
class IOffsetControllable : public virtual IDragControllable {};

/// Base of the controls that follow a press on a TouchArea and report how far the finger is from where it went down.
/// Nothing is reported until the finger has left the dead zone once.
class DragControl : public Engine::Component {
public:
    static void Describe(Engine::Fields<DragControl>& fields);

    void DeregisterControllble() { m_controllable = nullptr; }

protected:
    void SetControllable(IDragControllable* controllable);
    void TouchArea_Input(TouchArea::PressType inputType);

    bool IsPressed() const { return m_mouseDown; }

    /// In screen pixels.
    Engine::Vector2 Centre() const { return m_initialMousePress; }
    void SetCentre(Engine::Vector2 centre) { m_initialMousePress = centre; }

    /// None while there is nothing to report.
    std::optional<Engine::Vector2> SampleOffset();
    void Report(Engine::Vector2 offset) const;

    virtual void OnPressChanged() {}

private:
    IDragControllable* Controllable() const { return dynamic_cast<IDragControllable*>(m_controllable.Get()); }

    float m_deadZone = 0.05f; ///< In screen widths.
    float m_factor = 1;
    Engine::Ref<Engine::Tracked> m_controllable;
    bool m_mouseDown = false;
    Engine::Vector2 m_initialMousePress{0};
    bool m_moving = false;
};

/// Reports the whole length of a drag, each frame.
class OffsetControl final : public DragControl {
public:
    void RegisterControllable(IOffsetControllable& receiver) { SetControllable(&receiver); }

    /// Measures the rest of this drag from where the finger is now.
    void ResetOffset();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// A floating joystick: its centre is where the press began, and trails the finger beyond the follow distance. When it
/// starts it takes the IJoyControllable on its own object, in place of any that was registered before.
class VirtualJoystick final : public DragControl {
public:
    static void Describe(Engine::Fields<VirtualJoystick>& fields);

    void RegisterControllable(IJoyControllable& controllable, bool useFixedUpdate);
    void RegisterUIVisuals(const Engine::Ref<Engine::SceneObject>& uiVisual) { m_uiVisuals = uiVisual; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnPressChanged() override { PlaceVisuals(); }

    void Sample();
    void PlaceVisuals() const;

    float m_followDistance = 0.3f;        ///< In screen widths.
    Engine::Ref<Engine::Canvas> m_canvas; ///< By default the one above the visuals.
    Engine::Ref<Engine::SceneObject> m_uiVisuals;
    bool m_useFixedUpdate = false;
};

} // namespace LmGameplay
