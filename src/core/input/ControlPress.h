#pragma once

#include "engine/runtime/Input.h"
#include "engine/ui/Button.h"

/// True when the pointer went down this frame on a control that does not carry the tag.
inline bool WasControlPressed(std::string_view exceptTag) {
    const Engine::Ref<Engine::SceneObject> selected = Engine::Pointer::Selected();
    return Engine::Input::WasPointerPressed() && selected && selected->GetComponent<Engine::Selectable>() &&
           selected->Tag() != exceptTag;
}
