/*
 * Turns a drag on the touch area into steering for one object. A press stores its starting point,
 * SampleOffset measures how far the pointer has gone from there, and Report scales the result and
 * passes it on. OffsetControl reports the offset at its full length, while VirtualJoystick limits
 * it and pulls the centre along behind the finger. A release clears the press, so nothing is
 * reported until the next one.
 */
#include "kit/controls/DragControls.h"

#include "core/ui/CanvasPositioningExtensions.h"
#include "engine/runtime/Input.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<OffsetControl> OFFSET_CONTROL("LmGameplay.OffsetControl");
const Registration<VirtualJoystick> VIRTUAL_JOYSTICK("LmGameplay.VirtualJoystick");

} // namespace

void DragControl::Describe(Fields<DragControl>& fields) {
    fields.Add("deadZone", &DragControl::m_deadZone).Add("factor", &DragControl::m_factor);
}

void DragControl::SetControllable(IDragControllable* controllable) {
    // An object that is not also a Tracked gives null here, and SampleOffset then yields nothing.
    m_controllable = dynamic_cast<Tracked*>(controllable);
}

void DragControl::TouchArea_Input(TouchArea::PressType inputType) {
    IDragControllable* controllable = Controllable();
    if (inputType == TouchArea::PressType::UP) {
        // Also when the steered object has gone, or the next one would be steered with no finger down.
        m_mouseDown = false;
        // The next press has to leave the dead zone anew.
        m_moving = false;
        if (controllable) {
            controllable->ControlStop();
        }
        // Any type other than UP counts as a press, but only while there is something to steer.
        OnPressChanged();
    } else if (controllable) {
        m_mouseDown = true;
        controllable->ControlStart();
        m_initialMousePress = Input::PointerPosition();
        OnPressChanged();
    }
}

std::optional<Vector2> DragControl::SampleOffset() {
    if (!m_mouseDown || !m_controllable) {
        return std::nullopt;
    }
    // Both axes are divided by the width, so equal distances count the same in every direction:
    // 108 pixels on a screen 1080 wide are 0.1.
    const Vector2 offset = (Input::PointerPosition() - m_initialMousePress) / Screen::Size().x;
    // Once the dead zone has been left, the drag counts as moving until the release, so the finger
    // can return to the centre and still steer finely. The dead zone is not subtracted: the first
    // offset reported is already longer than it.
    m_moving = m_moving || glm::length(offset) > m_deadZone;
    return m_moving ? std::optional(offset) : std::nullopt;
}

void DragControl::Report(Vector2 offset) const {
    if (IDragControllable* controllable = Controllable()) {
        controllable->ControlChanged(offset * m_factor);
    }
}

void OffsetControl::OnCreate() {
    TouchArea::Input.Subscribe(this, &OffsetControl::TouchArea_Input);
}

void OffsetControl::OnUpdate() {
    if (const std::optional<Vector2> offset = SampleOffset()) {
        Report(*offset);
    }
}

void OffsetControl::ResetOffset() {
    // Without a press there is no offset to reset, and the next press sets its own centre.
    if (IsPressed()) {
        SetCentre(Input::PointerPosition());
    }
}

void VirtualJoystick::Describe(Fields<VirtualJoystick>& fields) {
    fields.Inherit<DragControl>()
        .Add("followDistance", &VirtualJoystick::m_followDistance)
        .Add("canvas", &VirtualJoystick::m_canvas)
        .Add("uiVisuals", &VirtualJoystick::m_uiVisuals)
        .Add("useFixedUpdate", &VirtualJoystick::m_useFixedUpdate);
}

void VirtualJoystick::RegisterControllable(IJoyControllable& controllable, bool useFixedUpdate) {
    SetControllable(&controllable);
    m_useFixedUpdate = useFixedUpdate;
}

void VirtualJoystick::OnStart() {
    DeregisterControllble();
    // Takes the first component on its own object that can be steered. If there is none,
    // RegisterControllable has to supply one.
    for (const auto& component : Object().Components()) {
        if (auto* controllable = dynamic_cast<IJoyControllable*>(component.get())) {
            SetControllable(controllable);
            return;
        }
    }
}

void VirtualJoystick::OnEnable() {
    TouchArea::Input.Subscribe(this, &VirtualJoystick::TouchArea_Input);
}

void VirtualJoystick::OnDisable() {
    TouchArea::Input.UnsubscribeAll(this);
    // The release can no longer arrive once the subscription is gone, so a press in progress is
    // ended here by hand. Otherwise the steered object would never be told to stop.
    if (IsPressed()) {
        TouchArea_Input(TouchArea::PressType::UP);
    }
}

void VirtualJoystick::OnUpdate() {
    // This and OnFixedUpdate test the same flag in opposite ways, so only one of them samples and
    // an offset is not reported twice.
    if (!m_useFixedUpdate) {
        Sample();
    }
}

void VirtualJoystick::OnFixedUpdate() {
    if (m_useFixedUpdate) {
        Sample();
    }
}

void VirtualJoystick::Sample() {
    std::optional<Vector2> offset = SampleOffset();
    if (!offset) {
        return;
    }
    if (glm::length(*offset) > m_followDistance) {
        offset = Normalised(*offset) * m_followDistance;
        // Multiplying by the width turns the offset back into pixels. With a follow distance of
        // 0.1, a width of 1000 and the finger 300 pixels to the right, the offset is cut from 0.3
        // to 0.1 and the centre moves to 100 pixels behind the finger. A turn back therefore takes
        // effect without first covering the other 200.
        SetCentre(Input::PointerPosition() - *offset * Screen::Size().x);
        PlaceVisuals();
    }
    Report(*offset);
}

void VirtualJoystick::PlaceVisuals() const {
    if (!m_uiVisuals) {
        return;
    }
    // A canvas set in the scene wins over the one found among the parents. With neither, the
    // visuals are still switched on or off but keep their position.
    const Ref<Canvas> canvas = m_canvas ? m_canvas : m_uiVisuals->GetComponentInParents<Canvas>();
    if (canvas && IsPressed()) {
        const Vector3 centre = CanvasPositioningExtensions::ScreenToCanvasPosition(*canvas, Centre());
        m_uiVisuals->GetTransform().SetLocalPosition(centre);
    }
    m_uiVisuals->SetActive(IsPressed());
}

} // namespace LmGameplay
