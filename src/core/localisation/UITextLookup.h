#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

/// Fills its object's Text with the localised text of a key.
class UITextLookup final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UITextLookup>& fields);

    /// Does nothing when the key is the one last looked up.
    void SetText(std::string key);

    /// `onTextLocalised` runs after each look-up.
    void SetDelegate(Engine::Action onTextLocalised) { m_onTextLocalised = std::move(onTextLocalised); }

private:
    void OnCreate() override { LookUp(); }

    /// A label that is created during the boot may be there before the texts are.
    void OnStart() override { LookUp(); }
    void LookUp();

    std::string m_stringKey;
    std::string m_prevStringKey;
    Engine::Action m_onTextLocalised;
};

namespace TextExtensions {

void SetTextAlpha(Engine::Text& text, float alpha);

} // namespace TextExtensions
