#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Text;

/// Base of the controls that can be pressed.
class Selectable : public Component, public PointerHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    /// False also when a canvas group above it says so.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { m_interactable = interactable; }

private:
    bool m_interactable = true;
};

/// Calls its operations when it is clicked, and squeezes its `face` while it is held.
class Button final : public Selectable {
public:
    static void Describe(Fields<Button>& fields);

    /// Raised after the template's own operations.
    Event<> Clicked;

private:
    void OnPointerEnter(const PointerEvent&) override { m_hovered = true; }
    void OnPointerExit(const PointerEvent&) override { m_hovered = false; }
    void OnPointerDown(const PointerEvent&) override { m_held = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { m_held = false; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetSqueeze(float squeeze);

    Call m_onClick;
    Ref<Transform> m_face;
    bool m_hovered = false;
    bool m_held = false;
    float m_squeeze = 0; ///< 0 at rest and 1 when held; it springs past both.
    float m_squeezeSpeed = 0;
    Vector3 m_restScale{1};
};

/// A line of text that the player can edit. A press starts the editing; Enter or a press elsewhere ends it.
class InputField final : public Selectable {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& GetText() const { return m_value; }

    /// Raises nothing.
    void SetText(std::string text);
    bool IsEditing() const { return m_editing; }

    Event<const std::string&> Changed;
    Event<const std::string&> EditEnded;

private:
    void OnCreate() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetEditing(bool editing);
    void TakeKeys();
    void EndEdit();
    void Show();

    Ref<Text> m_text;               ///< Shows the value.
    Ref<SceneObject> m_placeholder; ///< Shown while the value is empty.
    int m_characterLimit = 0;       ///< Zero is no limit.
    // Both are given the text as their argument.
    Call m_onChanged;
    Call m_onEndEdit;
    std::string m_value;
    bool m_editing = false;
    double m_lastKeyTime = 0;
};

} // namespace Engine
