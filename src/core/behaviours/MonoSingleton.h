#pragma once

#include "core/behaviours/BaseBehaviour.h"
#include "engine/base/RunStatic.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"

/// Base of a component of which there is one, kept across scene loads. A second one destroys itself as it is created.
/// Set-up belongs in Init; a class that overrides OnCreate or OnQuit calls these too.
template <class T>
class MonoSingleton : public BaseBehaviour {
public:
    /// Found in the scene or else created. Only empty when there is none once the application is quitting.
    static Engine::Ref<T> Instance() {
        if (!s_instance && !s_state->isQuitting) {
            s_instance = Engine::Scenes::FindComponent<T>();
            if (!s_instance) {
                s_state->isTemporaryInstance = true;
                s_instance = Engine::SceneObject::Create(ObjectName())->template AddComponent<T>();
            }
            InitialiseOnce();
        }
        return s_instance;
    }

    static bool Exist() { return bool(s_instance); }

    /// True when no scene held the instance, so that it had to be created.
    static bool IsTemporaryInstance() { return s_state->isTemporaryInstance; }

    /// `Instance()->Touch()` makes sure that the instance exists.
    void Touch() {}

protected:
    /// Runs once, when the instance is created or first asked for, whichever comes first.
    virtual void Init() {}

    void OnCreate() override {
        if (s_instance && s_instance.Get() != this) {
            DestroyNow();
            return;
        }
        s_instance = static_cast<T*>(this);
        InitialiseOnce();
    }

    void OnQuit() override { s_state->isQuitting = true; }

private:
    struct State {
        bool isInitialized = false;
        bool isQuitting = false;
        bool isTemporaryInstance = false;
    };

    static std::string ObjectName() {
        const Engine::ComponentType* type = Engine::ComponentType::Of(typeid(T));
        return type ? std::string(type->fullName) : Engine::TypeNameOf(typeid(T));
    }

    static void InitialiseOnce() {
        if (!std::exchange(s_state->isInitialized, true)) {
            MonoSingleton& instance = *s_instance;
            instance.Object().KeepAcrossLoads();
            instance.Init();
        }
    }

    static inline Engine::Ref<T> s_instance;
    static inline Engine::RunStatic<State> s_state;
};
