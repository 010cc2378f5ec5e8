/*
 * Turns pointer events and typed keys into clicks, a springy squeeze and edited text. Pointer
 * events note the state of a press, run the click or start an edit; the update of each frame then
 * moves the spring or takes the keys. Buttons and fields both ask whether they are interactable
 * before they accept a press. The fields share one reference to the field that holds the keyboard,
 * which decides who may switch text input off.
 */
#include "engine/ui/Button.h"

#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

const Registration<Button> BUTTON("Engine.Button");
const Registration<InputField> INPUT_FIELD("Engine.InputField");

constexpr float SQUEEZE_DEPTH = 0.08f;
constexpr float SPRING_STIFFNESS = 900;
constexpr float SPRING_DAMPING = 26;
constexpr float LONGEST_SPRING_STEP = 1.0f / 40; // The spring is unstable over much longer steps.
constexpr double CARET_PERIOD = 1;

Ref<InputField> s_fieldInEdit;

// Covers the C0 codes, delete and the C1 codes, so that a line break or tab in the typed text
// never enters the value.
bool IsControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::m_interactable);
}

bool Selectable::IsInteractable() const {
    // The walk starts at the object itself, so a group beside the control counts too. One enabled
    // group that refuses is enough; a group nearer to the control cannot overrule it.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return m_interactable;
}

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Selectable>().Add("onClick", &Button::m_onClick).Add("face", &Button::m_face);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Asked again here, because the control may have been switched off between the press and the
    // click.
    if (IsInteractable()) {
        m_onClick();
        Clicked.Raise();
    }
}

void Button::OnUpdate() {
    // Sliding off a held button lets the face spring back, and sliding on again squeezes it once
    // more.
    const float target = m_held && m_hovered ? 1 : 0;
    if (m_squeeze == target && m_squeezeSpeed == 0) {
        return;
    }
    const float step = std::min(Time::UnscaledDeltaTime(), LONGEST_SPRING_STEP);
    // The new speed is used for the position in the same step. From rest towards 1 with a step of
    // 0.02, the speed becomes 18 and the squeeze 0.36.
    m_squeezeSpeed += ((target - m_squeeze) * SPRING_STIFFNESS - m_squeezeSpeed * SPRING_DAMPING) * step;
    // Being near the target is not enough, since the spring also races through it. Once settled,
    // the squeeze takes the target's exact value, which the early return above and the test for
    // rest in SetSqueeze rely on.
    const bool settled = std::abs(target - m_squeeze) < 0.01f && std::abs(m_squeezeSpeed) < 0.2f;
    if (settled) {
        m_squeezeSpeed = 0;
    }
    SetSqueeze(settled ? target : m_squeeze + m_squeezeSpeed * step);
}

void Button::OnDisable() {
    m_held = false;
    m_squeezeSpeed = 0;
    // Restores the face at once, without waiting for the spring.
    SetSqueeze(0);
}

void Button::SetSqueeze(float squeeze) {
    if (m_face) {
        // The scale is read only at rest, when it is not yet squeezed; reading it midway would
        // make the shrinking permanent. A full squeeze shows 0.92 of it.
        if (m_squeeze == 0) {
            m_restScale = m_face->LocalScale();
        }
        m_face->SetLocalScale(m_restScale * (1 - SQUEEZE_DEPTH * squeeze));
    }
    m_squeeze = squeeze;
}

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Selectable>()
        .Add("text", &InputField::m_text)
        .Add("placeholder", &InputField::m_placeholder)
        .Add("characterLimit", &InputField::m_characterLimit)
        .Add("onChanged", &InputField::m_onChanged)
        .Add("onEndEdit", &InputField::m_onEndEdit);
}

void InputField::SetText(std::string text) {
    m_value = std::move(text);
    Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) {
        SetEditing(true);
    }
}

void InputField::OnUpdate() {
    if (!m_editing) {
        return;
    }
    // Keys come first, so that text typed in the frame that ends the edit is kept. Their callbacks
    // may disable the field and so end the edit already, which is why m_editing is tested again
    // below.
    TakeKeys();
    const bool pressedElsewhere = Pointer::Selected().Get() != &Object();
    if (m_editing && (pressedElsewhere || Input::WasKeyPressed(Key::ENTER) || !IsInteractable())) {
        EndEdit();
    }
    // Needed in each frame of an edit to make the caret blink.
    Show();
}

void InputField::OnDisable() {
    if (m_editing) {
        EndEdit();
    }
}

void InputField::SetEditing(bool editing) {
    m_editing = editing;
    m_lastKeyTime = Time::UnscaledNow();
    // The field that was pressed next may already have taken over the keyboard.
    if (editing || s_fieldInEdit.Get() == this) {
        s_fieldInEdit = editing ? this : nullptr;
        Services::Get<Display>().SetTextInputActive(editing);
    }
    Show();
}

void InputField::TakeKeys() {
    // Works on code points, not bytes, so backspace cannot leave half of a UTF-8 sequence and the
    // limit counts an accented letter such as é in one code point as one.
    std::u32string characters = Strings::ToCodePoints(m_value);
    if (Input::WasKeyPressed(Key::BACKSPACE) && !characters.empty()) {
        characters.pop_back();
    }
    for (const char32_t typed : Strings::ToCodePoints(Input::TypedText())) {
        // At the limit further characters are dropped, but a longer value set from outside is not
        // cut.
        if (!IsControlCharacter(typed) && (m_characterLimit <= 0 || std::ssize(characters) < m_characterLimit)) {
            characters.push_back(typed);
        }
    }
    // The value is stored before anyone is told, and the local copy keeps the event's argument
    // unchanged if the operation sets another text.
    if (const std::string value = Strings::FromCodePoints(characters); value != m_value) {
        m_lastKeyTime = Time::UnscaledNow();
        SetText(value);
        m_onChanged(value);
        Changed.Raise(value);
    }
}

void InputField::EndEdit() {
    SetEditing(false);
    // Editing is already over when the callbacks run. The copy lets the operation clear the field
    // while the event still carries what was entered.
    const std::string value = m_value;
    m_onEndEdit(value);
    EditEnded.Raise(value);
}

void InputField::Show() {
    if (m_text) {
        const double sinceKey = Time::UnscaledNow() - m_lastKeyTime;
        m_text->SetText(m_value);
        // The caret shows in the first half of each period since the last change: at 0.3 seconds
        // it is visible, at 0.7 hidden.
        m_text->SetCaretVisible(m_editing && std::fmod(sinceKey, CARET_PERIOD) < CARET_PERIOD / 2);
    }
    SetActive(m_placeholder, m_value.empty() && !m_editing);
}

} // namespace Engine
