/*
 * Small, separate components for screens: a sound switch, a loading cover, timed destruction, a
 * hidden cursor, camera letterboxing and the start of the analytics and social services. Each is
 * registered under a name, and those with settings list them in Describe. They share no state with
 * one another and work through the facades, the engine's services and the level-generated event.
 */
#include "kit/widgets/ScreenWidgets.h"

#include "core/facade/AudioAccess.h"
#include "core/facade/CrossPromotionAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Lumora.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/flow/GameplayEvents.h"

namespace LmGameplay {
namespace {

const Engine::Registration<SoundToggleWidget> SOUND_TOGGLE_WIDGET("LmGameplay.SoundToggleWidget");
const Engine::Registration<TryShowAmbientAd> TRY_SHOW_AMBIENT_AD("LmGameplay.TryShowAmbientAd");
const Engine::Registration<FakeSplashScreen> FAKE_SPLASH_SCREEN("LmGameplay.FakeSplashScreen");
const Engine::Registration<KillMePlease> KILL_ME_PLEASE("LmGameplay.KillMePlease");
const Engine::Registration<HideCursor> HIDE_CURSOR("LmGameplay.HideCursor");
const Engine::Registration<AndroidAdIcon> ANDROID_AD_ICON("LmGameplay.AndroidAdIcon");
const Engine::Registration<CameraAutoFit> CAMERA_AUTO_FIT("LmGameplay.CameraAutoFit");
const Engine::Registration<Analytics> ANALYTICS("LmGameplay.Analytics");

constexpr int TARGET_FRAME_RATE = 60;

// Reached both when initialisation ends and when the app returns from a pause. A return can come
// before initialisation has ended, hence the check.
void ActivateIfReady() {
    auto& social = Engine::Services::Get<Engine::SocialPlatform>();
    if (social.IsInitialised()) {
        social.ActivateApp();
    }
}

} // namespace

void SoundToggleWidget::Describe(Engine::Fields<SoundToggleWidget>& fields) {
    fields.Add("on", &SoundToggleWidget::m_on)
        .Add("off", &SoundToggleWidget::m_off)
        .Operation("OnMusicTooglePressed", &SoundToggleWidget::OnMusicTooglePressed);
}

void SoundToggleWidget::OnMusicTooglePressed() {
    // The music setting alone decides the new state of both. With music on and effects off, a
    // press turns both off.
    const bool enabled = !Vovaduva::Audio()->MusicEnabled();
    Vovaduva::Audio()->SetMusicEnabled(enabled);
    Vovaduva::Audio()->SetSFXEnabled(enabled);
    UpdateVisuals();
}

void SoundToggleWidget::UpdateVisuals() {
    const bool enabled = Vovaduva::Audio()->MusicEnabled();
    if (m_on) {
        m_on->SetActive(enabled);
    }
    if (m_off) {
        m_off->SetActive(!enabled);
    }
}

void TryShowAmbientAd::Describe(Engine::Fields<TryShowAmbientAd>& fields) {
    fields.Add("parent", &TryShowAmbientAd::m_parent);
}

void TryShowAmbientAd::OnStart() {
    if (!m_parent) {
        m_parent = &GetTransform();
    }
    static_cast<void>(Vovaduva::CrossPromotion()->TryShowCrossPromotionAmbient(m_parent));
}

void FakeSplashScreen::Describe(Engine::Fields<FakeSplashScreen>& fields) {
    fields.Add("loadingText", &FakeSplashScreen::m_loadingText).Add("canvasGroup", &FakeSplashScreen::m_canvasGroup);
}

void FakeSplashScreen::OnCreate() {
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(1);
    }
    // Subscribed here, before OnStart shuts the gate. If the level is ready in between, m_holding
    // is still false and the cover goes without unregistering.
    GameplayEvents::LevelGeneratedEvent.Subscribe(this, &FakeSplashScreen::HandleLevelGeneratedEvent);
}

void FakeSplashScreen::OnStart() {
    if (m_loadingText) {
        m_loadingText->SetText(Lumora::GetLocalisedText("LoadingScreen.Loading"));
    }
    Vovaduva::GameCore()->RegisterObject(this);
    m_holding = true;
}

void FakeSplashScreen::HandleLevelGeneratedEvent() {
    // Clearing the flag as it is read lets the gate be released once: the OnDestroy that follows
    // finds it false.
    if (std::exchange(m_holding, false)) {
        Vovaduva::GameCore()->UnregisterObject(this);
    }
    Object().Destroy();
}

void FakeSplashScreen::OnDestroy() {
    GameplayEvents::LevelGeneratedEvent.UnsubscribeAll(this);
    // A cover that goes some other way must not keep the gate shut.
    if (std::exchange(m_holding, false) && Vovaduva::GameCore()) {
        Vovaduva::GameCore()->UnregisterObject(this);
    }
}

void KillMePlease::Describe(Engine::Fields<KillMePlease>& fields) {
    fields.Add("onAwake", &KillMePlease::m_onAwake).Add("killTime", &KillMePlease::m_killTime);
}

// m_onAwake picks which of OnCreate and OnStart begins the wait, so just one routine runs.
void KillMePlease::OnCreate() {
    if (m_onAwake) {
        StartRoutine(KillAfter(m_killTime));
    }
}

void KillMePlease::OnStart() {
    if (!m_onAwake) {
        StartRoutine(KillAfter(m_killTime));
    }
}

Engine::Routine KillMePlease::KillAfter(float seconds) {
    co_await Engine::Seconds(seconds);
    Object().Destroy();
}

void HideCursor::OnUpdate() {
    Engine::Services::Get<Engine::Display>().SetCursorVisible(false);
}

// Both sizes must be above 0. A 1080 by 2400 screen is too narrow: share is 0.45 / 0.561 = 0.802,
// so the picture takes the full width and 0.802 of the height, starting 0.099 up. A 1536 by 2048
// screen is too wide: share is 1.337, so the picture takes 0.748 of the width, starting at 0.126.
Engine::Rect CameraAutoFit::FittedViewport(float width, float height) {
    const float share = width / height / TARGET_ASPECT;
    if (share < 1) {
        return {0, (1 - share) / 2, 1, share};
    }
    return {(1 - 1 / share) / 2, 0, 1 / share, 1};
}

// The viewport is worked out once, from the screen's size at the start; a later change of size
// does not alter it.
void CameraAutoFit::OnStart() {
    if (const Engine::Ref<Engine::Camera> camera = GetComponent<Engine::Camera>()) {
        camera->SetViewport(
            FittedViewport(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())));
    }
}

bool CameraUtils::PlayingOnLargeDevice() {
    // The casts keep the fraction. 1920 / 1080 is 1.78 and not large; 2400 / 1080 is 2.22 and
    // large.
    return static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width()) > STANDARD_ASPECT;
}

void Analytics::OnCreate() {
    Engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
}

void Analytics::OnStart() {
    Engine::Services::Get<Engine::DesignAnalytics>().Initialise();
    Engine::Services::Get<Engine::SocialPlatform>().Initialise([] { ActivateIfReady(); });
}

void Analytics::OnPause(bool paused) {
    // Pause reports both directions; only the return counts as an activation.
    if (!paused) {
        ActivateIfReady();
    }
}

} // namespace LmGameplay
