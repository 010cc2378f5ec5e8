#pragma once

#include "core/behaviours/BaseBehaviour.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Template.h"

namespace LmAnalytics {
class PlayerPopupSchema;
}

/// Base of every pop-up: it is shown on top of the core canvas, counted while it lives, and closed with its template's
/// "Outro". Its OnCreate runs before it is counted. A class that overrides OnDestroy calls this one too.
class PopUpBase : public BaseBehaviour {
public:
    /// Operations: Close, OnClosedPopUpPressed. A class with its own Describe starts it with `Inherit<PopUpBase>()`.
    static void Describe(Engine::Fields<PopUpBase>& fields);

    /// `closedCallback` runs once, when the pop-up has been closed; not when it is destroyed by other means.
    /// The result is empty when there is no template or no canvas, or the template's root is no T; in that last case
    /// the error is logged and the instance is gone before this returns.
    template <std::derived_from<PopUpBase> T>
    static Engine::Ref<T> ShowPopup(const Engine::Asset<Engine::Template>& prefab,
                                    Engine::Action closedCallback = nullptr) {
        const Engine::Ref<Engine::SceneObject> instance = InstantiateOnCanvas(prefab);
        Engine::Ref<T> popUp = instance ? instance->GetComponent<T>() : nullptr;
        if (popUp) {
            static_cast<PopUpBase&>(*popUp).InitialiseBase(std::move(closedCallback));
        } else if (instance) {
            DiscardWrongRoot(*prefab, typeid(T), *instance);
        }
        return popUp;
    }

    template <std::derived_from<PopUpBase> T>
    static Engine::Ref<T> ShowPopup(std::string_view path, Engine::Action closedCallback = nullptr) {
        return ShowPopup<T>(Engine::Resources::Load<Engine::Template>(path), std::move(closedCallback));
    }

    static bool IsTherePopupActive() { return NumPopupsActive() > 0; }
    static int NumPopupsActive() { return *s_popupsActive; }

    /// Only the first call acts. Without an "Outro" that can start, the closed-callback runs inside this call.
    void Close();
    bool IsClosing() const { return m_closing; }

    /// For the button that dismisses the pop-up.
    void OnClosedPopUpPressed();

protected:
    virtual bool AllowHardBackButtonPress() const { return true; }
    void OnDestroy() override;

    /// Opens the analytics event of this pop-up, under the name that its class is registered with. Close sends it.
    void CreateSchema();

    /// Null before CreateSchema and after Close.
    std::shared_ptr<LmAnalytics::PlayerPopupSchema> GetSchema() const;

    /// Notes in the analytics event, when there is one, how the pop-up was answered.
    void SetCloseType(std::string_view closeType) const;

private:
    static Engine::Ref<Engine::SceneObject> InstantiateOnCanvas(const Engine::Asset<Engine::Template>& prefab);
    static void DiscardWrongRoot(const Engine::Template& prefab, const std::type_info& asked,
                                 Engine::SceneObject& instance);

    void InitialiseBase(Engine::Action closedCallback);
    void HandleBackPressed();
    void Finish();

    static inline Engine::RunStatic<int> s_popupsActive;

    Engine::Action m_closedCallback;
    int m_schemaKey = -1;
    bool m_counted = false;
    bool m_closing = false;
};
