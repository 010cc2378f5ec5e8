#pragma once

#include "analytics/consent/GDPRData.h"
#include "core/ui/PopUpBase.h"
#include "server/requests/Uploads.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace LmGDPR {

/// Asks for consent to a policy, and saves and sends the answer. After a yes it stays open to say how to take that
/// back. Whatever its template leaves out is skipped.
class PopUpGDPR final : public PopUpBase {
public:
    static void Describe(Engine::Fields<PopUpGDPR>& fields);

    void Configure(Engine::Asset<GDPRData> data);

    void OnLinkPressed(const std::string& link);
    void OnTickPressed();
    void OnAgreePressed(bool agreed);

private:
    void OnCreate() override;

    void ShowBodyLink(const GDPRData::BodyLink& entry, bool first);
    Engine::Ref<Engine::SceneObject> AddText(const Engine::Asset<Engine::Template>& prefab);
    void SetTicked(bool ticked);
    void ShowHowToRevoke();

    Engine::Ref<Engine::SceneObject> m_title;
    Engine::Ref<Engine::SceneObject> m_body;
    Engine::Ref<Engine::SceneObject> m_link;
    /// For the entries after the first, which are added to m_textGroup.
    Engine::Asset<Engine::Template> m_bodyPrefab;
    Engine::Asset<Engine::Template> m_linkPrefab;
    Engine::Ref<Engine::SceneObject> m_textGroup;
    Engine::Ref<Engine::SceneObject> m_footer;
    Engine::Ref<Engine::SceneObject> m_tick;
    Engine::Ref<Engine::Button> m_ok;
    Engine::Ref<Engine::Text> m_textOk;
    /// Fades the accept button until the box is ticked.
    Engine::Ref<Engine::SceneObject> m_okVeil;
    Engine::Ref<Engine::SceneObject> m_acceptGroup;
    Engine::Ref<Engine::SceneObject> m_revokeGroup;
    Engine::Ref<Engine::SceneObject> m_noThanks;

    Engine::Asset<GDPRData> m_data;
    GDPRServer m_server;
    Engine::Colour m_textOkStartColor;
    /// What goes once the player has agreed.
    std::vector<Engine::Ref<Engine::SceneObject>> m_text;
    bool m_ticked = false;
};

} // namespace LmGDPR
