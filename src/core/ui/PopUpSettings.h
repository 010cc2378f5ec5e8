#pragma once

#include "core/audio/AudioSoundList.h"
#include "core/ui/PopUpBase.h"

class UIAnimator;

namespace LmUserInterface {

/// Lets the player switch sound and vibration, restore purchases, write to support and read the privacy policy.
/// A game's own variant derives from it and includes the template Prefabs/Popups/SettingsLayout.
class PopUpSettings : public PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/PopUpSettings";

    static void Describe(Engine::Fields<PopUpSettings>& fields);

    void OnSoundTogglePressed();
    void OnHapticTogglePressed();
    void OnClosePressed();
    void OnEmailPressed();
    void OnRestorePurchases();
    void OnPrivacyPolicyPressed();

    /// Percent-encodes; a space becomes "%20", because mail programs do not read "+" as one.
    static std::string MyEscapeURL(std::string_view url);

protected:
    struct Clicks {
        AudioClipReference accepted; ///< It has opened, or sends the mail or restores.
        AudioClipReference switchedOn;
        AudioClipReference negative; ///< A switch goes off, it closes, or the mail cannot be sent.
        AudioClipReference restoreOffline;
    };

    virtual Clicks GetClicks() const;
    virtual bool ShowsRestoreButton() const;

private:
    void OnStart() override;
    void ShowSwitched(const Engine::Ref<UIAnimator>& toggle, bool on) const;

    Engine::Ref<Engine::SceneObject> m_restorePurchasesButton;
    Engine::Ref<UIAnimator> m_soundToggle;
    Engine::Ref<Engine::SceneObject> m_hapticToggleGroup;
    Engine::Ref<UIAnimator> m_hapticToggle;
};

/// Opens the settings.
class SettingsButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SettingsButton>& fields);

    void OnPress() { PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME); }
};

} // namespace LmUserInterface
