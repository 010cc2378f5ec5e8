/*
 * Takes a round from its opening animation to the next screen, driven by the events subscribed to
 * in OnCreate. In a normal round the opening animation starts the timer, time running out plays
 * another animation and asks for the interstitial, and the event for its closing opens the
 * results. The first game runs a chain of overlay animations instead, changes its prompt after
 * stage one, and goes on to finding players. GameScreenPicture shows the picture to be painted,
 * with a copy while it is pressed.
 */
#include "game/round/GameScreen.h"

#include "core/audio/MixerChannel.h"
#include "core/facade/Lumora.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameScreenManager.h"
#include "game/flow/GameplayEvents.h"
#include "game/pictures/PictureManager.h"
#include "game/results/InterstitialManager.h"
#include "game/round/TimeManager.h"
#include "game/scoring/RenderCameraController.h"
#include "game/tutorial/FTUEManager.h"

namespace {

const Engine::Registration<GameScreen> GAME_SCREEN("GameScreen");
const Engine::Registration<GameScreenPicture> GAME_SCREEN_PICTURE("GameScreenPicture");

constexpr std::string_view ANIM_READYGO = "ReadyGo";
constexpr std::string_view ANIM_TIMEUP = "TimeUp";
constexpr std::string_view ANIM_FTUE_TUTORIAL_BEGINNING = "FTUE-Tutorial-Beginning";
constexpr std::string_view ANIM_FTUE_TUTORIAL_BEGINNING_OUTRO = "FTUE-Tutorial-Beginning-Outro";
constexpr std::string_view ANIM_FTUE_TUTORIAL = "FTUE-Tutorial";
constexpr std::string_view ANIM_FTUE_TUTORIAL_02 = "FTUE-Tutorial-02";
constexpr std::string_view ANIM_DEFAULTFTUE = "DefaultFTUE";

constexpr const char* AD_LOCATION = "interstitial_results";
constexpr float FTUE_COMPLETE_DELAY = 3.9f;

/// In samples. The bell rings as "Go!" appears.
constexpr std::int64_t BELL_DELAY = 50000;

void PlaySound(const AudioClipReference& sound, int channel, std::int64_t delay = 0) {
    Lumora::PlaySFX(sound, delay, true, false, nullptr, channel);
}

} // namespace

void GameScreen::Describe(Engine::Fields<GameScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Add("ftue", &GameScreen::m_ftue)
        .Add("ftueHeader", &GameScreen::m_ftueHeader)
        .Add("ftueComplete", &GameScreen::m_ftueComplete)
        .Add("timerBar", &GameScreen::m_timerBar)
        .Add("headerGO", &GameScreen::m_headerGO)
        .Add("ftueDrawHereTextStageOne", &GameScreen::m_ftueDrawHereTextStageOne)
        .Add("ftueDrawHereTextStageTwo", &GameScreen::m_ftueDrawHereTextStageTwo)
        .Operation("AnimEventGoShown", &GameScreen::AnimEventGoShown)
        .Operation("OnFTUEComplete", &GameScreen::OnFTUEComplete);
}

void GameScreen::OnCreate() {
    GameplayEvents::TimeUp.Subscribe(this, &GameScreen::HandleTimeUp);
    GameplayEvents::FTUEFinished.Subscribe(this, &GameScreen::HideOverlay);
    GameplayEvents::ColourChanged.Subscribe(this, &GameScreen::HandleColourChanged);
    GameplayEvents::FTUECompleted.Subscribe(this, &GameScreen::HandleFTUECompleted);
    GameplayEvents::FTUEStageCompleted.Subscribe(this, &GameScreen::HandleFTUEStageCompleted);
    // The results wait for this event alone, so they open the same way whether the ad or the
    // pop-up ended the interstitial.
    GameplayEvents::PopUpInterstitialClosed.Subscribe(this, &GameScreen::ShowResults);
    GameplayEvents::LineStartedDrawing.Subscribe(this, &GameScreen::HandleLineStartedDrawing);

    m_ftueAnim = m_ftue->GetComponent<UIAnimator>();
    m_ftueCollider = m_ftue->GetComponent<Engine::BoxCollider2D>();
    // Has to come before BeginTutorial, which switches the collider on again for the intro.
    m_ftueCollider->SetEnabled(false);

    const bool isTutorial = !FTUEManager::HasCompletedFirstGame();
    Engine::SetActive(m_ftueDrawHereTextStageOne, isTutorial);
    Engine::SetActive(m_ftueDrawHereTextStageTwo, false);
    if (isTutorial) {
        BeginTutorial();
    }
    Engine::SetActive(m_ftueHeader, true);
}

void GameScreen::OnStart() {
    if (FTUEManager::HasCompletedFirstGame()) {
        // The delay is counted in samples, so its length depends on the sample rate: at 44,100 a
        // second, 50,000 samples last about 1.13 seconds.
        PlaySound(Lumora::Sounds().Bell, MixerChannel::EFFECTS, BELL_DELAY);
        // The timer starts in the animation's callback, so the opening takes nothing off the
        // round's time.
        m_uiAnimator->PlayAnimation(ANIM_READYGO, [] { TimeManager::Instance()->StartTimer(true); });
    }
}

void GameScreen::OnDestroy() {
    // Closing a pop-up that was left open raises this event, and the results must not open twice.
    GameplayEvents::PopUpInterstitialClosed.UnsubscribeAll(this);
    // Tested because the manager may already be gone when this screen is destroyed.
    if (const auto interstitials = InterstitialManager::Instance()) {
        interstitials->ShowInterstitialAdFinished();
    }
}

void GameScreen::AnimEventGoShown() {
    Lumora::TriggerHaptics(HapticsManager::HapticType::MEDIUM);
}

// Picking a colour also dismisses the overlay that HandleFTUEStageCompleted puts up in the
// tutorial.
void GameScreen::HandleColourChanged(Engine::Colour /*colour*/) {
    PlaySound(Lumora::Sounds().ChangeColour, MixerChannel::EFFECTS4);
    HideOverlay();
}

// Runs for each line, not just the first. In a normal round the header is already hidden by then,
// so repeats change nothing.
void GameScreen::HandleLineStartedDrawing() {
    if (FTUEManager::HasCompletedFirstGame()) {
        Engine::SetActive(m_ftueHeader, false);
    } else {
        m_ftueAnim->PlayAnimation(ANIM_DEFAULTFTUE);
    }
}

// The two round channels are silenced before the closing sound starts on a third. The interstitial
// is requested only when the animation ends.
void GameScreen::HandleTimeUp() {
    Lumora::StopSFX(MixerChannel::EFFECTS);
    Lumora::StopSFX(MixerChannel::EFFECTS5);
    PlaySound(Lumora::Sounds().TimeUp, MixerChannel::EFFECTS3);
    Lumora::TriggerHaptics(HapticsManager::HapticType::MEDIUM);
    m_uiAnimator->PlayAnimation(ANIM_TIMEUP, Engine::Bind(this, &GameScreen::RequestInterstitial));
}

void GameScreen::RequestInterstitial() {
    const auto interstitials = InterstitialManager::Instance();
    // The callback is bound to the manager, not to this screen; the screen hears of the end
    // through PopUpInterstitialClosed.
    Lumora::ShowInterstitialAd(AD_LOCATION,
                               Engine::Bind(interstitials.Get(), &InterstitialManager::ShowInterstitialAdFinished));
    interstitials->OnInterstitialShown();
}

void GameScreen::ShowResults() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::LEVEL_COMPLETE);
}

// The prompts take the same two colours the tutorial has the player paint with. The timer bar is
// hidden because OnStart starts no timer in the first game. The intro, its outro and
// LetPlayerPaint follow one another through animation callbacks.
void GameScreen::BeginTutorial() {
    m_ftueDrawHereTextStageOne->SetColour(RenderCameraController::FTUE_COLOUR_PINK);
    m_ftueDrawHereTextStageTwo->SetColour(RenderCameraController::FTUE_COLOUR_BLUE);
    Engine::SetActive(m_headerGO, false);
    Engine::SetActive(m_timerBar, false);
    m_ftue->SetActive(true);
    m_ftueCollider->SetEnabled(true);
    m_ftueAnim->PlayAnimation(ANIM_FTUE_TUTORIAL_BEGINNING, Engine::Bind(this, &GameScreen::EndTutorialIntro));
}

void GameScreen::EndTutorialIntro() {
    m_ftueAnim->PlayAnimation(ANIM_FTUE_TUTORIAL_BEGINNING_OUTRO, Engine::Bind(this, &GameScreen::LetPlayerPaint));
}

// The collider stays on through both intro animations and is released here, when painting may
// begin.
void GameScreen::LetPlayerPaint() {
    m_ftueCollider->SetEnabled(false);
    m_ftueAnim->PlayAnimation(ANIM_FTUE_TUTORIAL);
}

void GameScreen::HideOverlay() {
    m_ftue->SetActive(false);
}

// The overlay may have been hidden since the intro, so it is made active before its animation
// plays. The collider goes back on and nothing here turns it off again; it goes when HideOverlay
// deactivates the whole overlay, as a change of colour does.
void GameScreen::HandleFTUEStageCompleted(int stage) {
    if (stage != FTUEManager::STAGE_ONE) {
        return;
    }
    Engine::SetActive(m_ftueDrawHereTextStageOne, false);
    Engine::SetActive(m_ftueDrawHereTextStageTwo, true);
    m_ftue->SetActive(true);
    m_ftueCollider->SetEnabled(true);
    m_ftueAnim->PlayAnimation(ANIM_FTUE_TUTORIAL_02);
}

// The first game is marked as completed before the wait, so that is done even if the screen closes
// during the delay. Without a completion object no routine starts, and OnFTUEComplete has to be
// called by its operation name.
void GameScreen::HandleFTUECompleted() {
    FTUEManager::CompletedFirstGame();
    if (m_ftueComplete) {
        StartRoutine(LeaveTutorial());
        m_ftueComplete->SetActive(true);
    }
}

Engine::Routine GameScreen::LeaveTutorial() {
    co_await Engine::Seconds(FTUE_COMPLETE_DELAY);
    OnFTUEComplete();
}

// Reached from LeaveTutorial after 3.9 seconds or through the operation of the same name. The
// tutorial thus skips the interstitial and the results.
void GameScreen::OnFTUEComplete() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::FINDING_PLAYERS);
}

void GameScreenPicture::Describe(Engine::Fields<GameScreenPicture>& fields) {
    fields.Add("thisImage", &GameScreenPicture::m_thisImage)
        .Add("copyImage", &GameScreenPicture::m_copyImage)
        .Operation("MouseIn", &GameScreenPicture::MouseIn)
        .Operation("MouseExit", &GameScreenPicture::MouseExit)
        .Operation("MouseDown", &GameScreenPicture::MouseDown)
        .Operation("MouseUp", &GameScreenPicture::MouseUp);
}

void GameScreenPicture::OnCreate() {
    Engine::SetActive(m_copyImage, false);
    m_thisImage->SetSprite(PictureManager::Instance()->GetCurrentImage());
    // Taken from the first image, so the two can't show different pictures; SetDebug does the
    // same.
    m_copyImage->SetSprite(m_thisImage->GetSprite());
}

// Worked out anew each frame from the two flags, so pressing and then moving off the picture hides
// the copy without a separate step.
void GameScreenPicture::OnUpdate() {
    Engine::SetActive(m_copyImage, m_mouseDown && m_mouseIn);
}

void GameScreenPicture::SetDebug(int imageIndex) {
    m_thisImage->SetSprite(PictureManager::GetImage(imageIndex));
    m_copyImage->SetSprite(m_thisImage->GetSprite());
}
