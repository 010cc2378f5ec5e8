#pragma once

#include "core/ui/PopUpBase.h"

namespace Engine {
class Text;
}

/// Explains tracking before the system asks for permission. No prompt of this platform opens it.
class LmIDFAPopUp final : public PopUpBase {
public:
    static void Describe(Engine::Fields<LmIDFAPopUp>& fields);

    /// Notes the placement in the analytics event, which exists once the pop-up has started.
    void Init(bool placement);

    void OnDeclinePressed();
    void OnAcceptPressed();
    void SoftPopupClosed() { Close(); }

private:
    void OnStart() override;

    Engine::Ref<Engine::SceneObject> m_declineButton;
    Engine::Ref<Engine::SceneObject> m_fakeDeclineButton;
    Engine::Ref<Engine::Text> m_titleText;
    Engine::Ref<Engine::Text> m_descriptionText;
    Engine::Ref<Engine::Text> m_declineText;
    Engine::Ref<Engine::Text> m_declineFakeText;
    Engine::Ref<Engine::Text> m_acceptText;
};
