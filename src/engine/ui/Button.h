#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// Base of the controls that can be pressed.
class Selectable : public Component, public PointerHandler {
public:
    /// Fields: interactable.
    static void Describe(Fields<Selectable>& fields);

    /// False also when a canvas group above it says so.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
};

/// Calls its operations when it is clicked, and squeezes its `face` while it is held.
class Button final : public Selectable {
public:
    /// Fields: onClick, face.
    static void Describe(Fields<Button>& fields);

    /// Raised after the template's own operations.
    Event<> Clicked;
};

/// A line of text that the player can edit. A press starts the editing; Enter or a press elsewhere ends it.
class InputField final : public Selectable {
public:
    /// Fields: text (the Text that shows it), placeholder (shown while it is empty), characterLimit, onChanged,
    /// onEndEdit. Both calls get the text as their argument.
    static void Describe(Fields<InputField>& fields);

    const std::string& GetText() const;

    /// Raises nothing.
    void SetText(std::string text);
    bool IsEditing() const;

    Event<const std::string&> Changed;
    Event<const std::string&> EditEnded;
};

} // namespace Engine
