/*
 * Registers the settings popup and the button that opens it, and chooses which of the game's
 * sounds the popup's clicks use.
 */
#include "game/home/PopUpSettings.h"

#include "core/facade/Lumora.h"

namespace {

const Engine::Registration<PopUpSettings> POP_UP_SETTINGS("PopUpSettings");
const Engine::Registration<SettingsButton> SETTINGS_BUTTON("SettingsButton");

} // namespace

PopUpSettings::Clicks PopUpSettings::GetClicks() const {
    const AudioSoundList& sounds = Lumora::Sounds();
    // Designated initialisers must stay in the order in which Clicks declares its fields.
    return {.accepted = sounds.Pop,
            .switchedOn = sounds.ButtonPressPos,
            .negative = sounds.ButtonPressNeg,
            .restoreOffline = sounds.ButtonPressNeg};
}

void SettingsButton::Describe(Engine::Fields<SettingsButton>& fields) {
    fields.Operation("OnPress", &SettingsButton::OnPress);
}
