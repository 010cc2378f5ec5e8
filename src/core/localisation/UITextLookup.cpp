/*
 * Puts the localised text of a key into the Text beside it. LookUp runs on creation, on start and
 * from SetText, and skips a key it has already handled.
 */
#include "core/localisation/UITextLookup.h"

#include "core/facade/LocalisationAccess.h"
#include "engine/ui/Text.h"

namespace {

const Engine::Registration<UITextLookup> UI_TEXT_LOOKUP("LmLocalisation.Localisation.UITextLookup");

} // namespace

void UITextLookup::Describe(Engine::Fields<UITextLookup>& fields) {
    fields.Add("stringKey", &UITextLookup::m_stringKey).Operation("SetText", &UITextLookup::SetText);
}

void UITextLookup::SetText(std::string key) {
    m_stringKey = std::move(key);
    LookUp();
}

void UITextLookup::LookUp() {
    if (m_stringKey == m_prevStringKey || !Vovaduva::Localisation()) {
        return;
    }
    // Set only once the localisation exists, so that a look-up made too early is repeated by
    // OnStart.
    m_prevStringKey = m_stringKey;
    if (const auto text = GetComponent<Engine::Text>()) {
        text->SetText(Vovaduva::Localisation()->GetLocalisedString(m_stringKey));
    }
    Engine::CallIfSet(m_onTextLocalised);
}

void TextExtensions::SetTextAlpha(Engine::Text& text, float alpha) {
    text.SetColour(text.GetColour().WithAlpha(std::min(alpha, 1.0f)));
}
