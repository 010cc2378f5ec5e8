#pragma once

#include "core/behaviours/BaseBehaviour.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace LmGameplay {

/// Switches music and sound effects together, and shows which way they are.
class SoundToggleWidget final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SoundToggleWidget>& fields);

    void OnMusicTooglePressed();
    void UpdateVisuals();

private:
    void OnStart() override { UpdateVisuals(); }

    Engine::Ref<Engine::SceneObject> m_on;
    Engine::Ref<Engine::SceneObject> m_off;
};

/// Puts the cross-promotion's ambient tile in its place.
class TryShowAmbientAd final : public Engine::Component {
public:
    /// Field: parent (by default this object).
    static void Describe(Engine::Fields<TryShowAmbientAd>& fields);

private:
    void OnStart() override;

    Engine::Ref<Engine::Transform> m_parent;
};

/// A loading cover that keeps the load gate shut until a level has been generated.
class FakeSplashScreen final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FakeSplashScreen>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void HandleLevelGeneratedEvent();

    Engine::Ref<Engine::Text> m_loadingText;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    bool m_holding = false;
};

/// Destroys its object a while after its creation, or after its start.
class KillMePlease final : public Engine::Component {
public:
    static void Describe(Engine::Fields<KillMePlease>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    Engine::Routine KillAfter(float seconds);

    bool m_onAwake = true;
    float m_killTime = 0;
};

/// Keeps the pointer's cursor hidden.
class HideCursor final : public Engine::Component {
private:
    void OnUpdate() override;
};

/// Marks the place of an ad icon; it does nothing itself.
class AndroidAdIcon final : public BaseBehaviour {};

/// Letterboxes its camera so that the picture keeps the width : height of a 0.56097174 portrait screen, centred.
class CameraAutoFit final : public Engine::Component {
public:
    static constexpr float TARGET_ASPECT = 0.56097174f;

    /// The viewport that keeps that aspect on a screen of `width` by `height`.
    static Engine::Rect FittedViewport(float width, float height);

private:
    void OnStart() override;
};

namespace CameraUtils {

constexpr float STANDARD_ASPECT = 1.8f;

/// A screen taller than 1.8 times its width.
bool PlayingOnLargeDevice();

} // namespace CameraUtils

/// Starts the design-analytics and social SDKs, and tells the social one of each return to the app.
class Analytics final : public Engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
};

} // namespace LmGameplay
