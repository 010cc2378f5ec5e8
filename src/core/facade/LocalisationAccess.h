/*
 * Looks up a text by its key through the text manager and returns a string that belongs to the
 * caller.
 */
#pragma once

#include "core/facade/Vovaduva.h"
#include "core/localisation/TextManager.h"

/// The texts in the device's language.
class Vovaduva::LocalisationAccess : public Engine::Tracked {
public:
    explicit LocalisationAccess(Engine::Ref<TextManager> textManager) : m_textManager(std::move(textManager)) {}

    std::string GetLocalisedString(std::string_view key) const { return m_textManager->Get(key); }

private:
    Engine::Ref<TextManager> m_textManager;
};
