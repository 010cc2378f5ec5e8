#pragma once

#include "core/ui/PopUpBase.h"

namespace Engine {
class Canvas;
class Text;
} // namespace Engine

/// The scene component that names the core canvas and the templates of the framework's own pop-ups.
class CoreUIInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CoreUIInterface>& fields);

    const Engine::Asset<Engine::Template>& GetInfoPopUp() const { return m_prefabInfoPopUp; }
    const Engine::Asset<Engine::Template>& GetForceConnectionPopUp() const { return m_prefabForceConnectionPopUp; }
    const Engine::Asset<Engine::Template>& GetIDFAPopUp() const { return m_prefabIDFA; }
    const Engine::Asset<Engine::Template>& GetLumoraIDFAPopUp() const { return m_prefabLumoraIDFA; }
    const Engine::Ref<Engine::Canvas>& GetCanvas() const { return m_canvas; }

private:
    Engine::Asset<Engine::Template> m_prefabInfoPopUp;
    Engine::Asset<Engine::Template> m_prefabForceConnectionPopUp;
    Engine::Asset<Engine::Template> m_prefabIDFA;
    Engine::Asset<Engine::Template> m_prefabLumoraIDFA;
    Engine::Ref<Engine::Canvas> m_canvas;
};

/// Knows the canvas that pop-ups are shown on, and shows the information pop-up.
class CoreUI : public Engine::Tracked {
public:
    void Initialise(Engine::Ref<CoreUIInterface> del) { m_delegate = std::move(del); }

    Engine::Ref<Engine::Canvas> GetCanvas() const;
    void ShowInfoPopUp(Engine::Action closedCallback, const std::string& overrideBodyText) const;

private:
    Engine::Ref<CoreUIInterface> m_delegate;
};

/// A message with a button to dismiss it.
class PopUpInfo final : public PopUpBase {
public:
    static void Describe(Engine::Fields<PopUpInfo>& fields);

    /// An empty text leaves the template's own.
    void Init(const std::string& bodyTextOverride);

private:
    Engine::Ref<Engine::Text> m_bodyText;
};

/// Asks for a connection, and closes itself once there is one.
class PopUpForceConnection final : public PopUpBase {
private:
    static constexpr float SECONDS_BETWEEN_CHECKS = 1;

    bool AllowHardBackButtonPress() const override { return false; }
    void OnUpdate() override;

    float m_timer = SECONDS_BETWEEN_CHECKS;
};
