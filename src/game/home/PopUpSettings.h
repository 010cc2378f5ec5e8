#pragma once

#include "core/ui/PopUpSettings.h"

/// The framework's settings with the game's own clicks, and without restoring purchases.
class PopUpSettings final : public LmUserInterface::PopUpSettings {
private:
    Clicks GetClicks() const override;
    bool ShowsRestoreButton() const override { return false; }
};

/// Opens the game's settings.
class SettingsButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SettingsButton>& fields);

    void OnPress() { PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME); }
};
