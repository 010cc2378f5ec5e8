/*
 * Plays a location's ads on one image, either singly or as a continuous chain. PlayAd leads
 * through PlayAdInternal to StartCurrentAd, which starts one routine: a video, a still picture or
 * an empty wait. A routine that runs its course ends in FinishPlay, which reports the play and, in
 * continued play, starts the next one. The loop counter and the location's index move when a play
 * starts, so they already describe the next play when the current one ends. Initialize has to come
 * before PlayAd, and disabling the component stops its routines.
 */
#include "ads/promotion/CrossPromotion.h"

#include "ads/AdEvents.h"
#include "ads/promotion/CrossPromotionManager.h"
#include "core/facade/AudioAccess.h"
#include "core/ui/SmallComponents.h"
#include "engine/media/VideoPlayer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "records/settings/AdSettings.h"

namespace LmCrossPromotion {

namespace {

const Engine::Registration<CrossPromotion> CROSS_PROMOTION("LmCrossPromotion.UI.CrossPromotion");

/// For a picture whose time neither its ad nor the remote settings give.
constexpr std::int64_t FALLBACK_IMAGE_MILLISECONDS = 5000;

// One limit serves both the picture request and the preparation of a video.
float MaxWaitSeconds() {
    return static_cast<float>(CrossPromotionManager::MaxWaitTime());
}

} // namespace

void CrossPromotion::Describe(Engine::Fields<CrossPromotion>& fields) {
    fields.Add("image", &CrossPromotion::m_image)
        .Add("visualContainer", &CrossPromotion::m_visualContainer)
        .Add("loadingSpinner", &CrossPromotion::m_loadingSpinner);
}

void CrossPromotion::OnCreate() {
    LmAds::AdEvents::AdStartedShow.Subscribe(this, [this] { Mute(true); });
    LmAds::AdEvents::AdShown.Subscribe(this, [this](const std::string&) { Mute(false); });
}

void CrossPromotion::Initialize(Engine::Ref<CrossPromotionLocation> crossPromotionLocation,
                                VisualDependencies visualDependencies) {
    m_adLocation = std::move(crossPromotionLocation);
    m_visualDependencies = std::move(visualDependencies);
    // A promotion's video plays on while the player looks at another window.
    Engine::Application::SetRunInBackground(true);
}

void CrossPromotion::PlayAd(Engine::Action videoPlayedCallback, Engine::Action videoErrorCallback, bool continuedPlay) {
    if (Engine::Application::IsNetworkReachable() && HasVideosToShow()) {
        m_videoPlayedCallback = std::move(videoPlayedCallback);
        m_videoErrorCallback = std::move(videoErrorCallback);
        m_continuedPlay = continuedPlay;
        PlayAdInternal(false);
        return;
    }
    if (m_visualContainer) {
        Hide();
    } else {
        Object().Destroy();
    }
    // The arguments are still intact here, because they are moved only on the branch that returns.
    // Callbacks stored by an earlier PlayAd are left alone.
    Engine::CallIfSet(videoErrorCallback ? videoErrorCallback : videoPlayedCallback);
}

bool CrossPromotion::HasVideosToShow() const {
    return m_adLocation && m_adLocation->CanShow();
}

std::string CrossPromotion::GetCurrentAdAnalyticName() const {
    return m_adLocation && m_adLocation->GetAd() ? m_adLocation->GetAd()->name : "";
}

void CrossPromotion::PressedAdd() {
    Vovaduva::Audio()->PlaySFX(Vovaduva::Audio()->AudioSoundList().ButtonNegative);
    if (m_adLocation && !m_adLocation->GetActionUrl().empty()) {
        Engine::Application::OpenUrl(m_adLocation->GetActionUrl());
    }
}

void CrossPromotion::Mute(bool mute) {
    if (m_videoPlayer) {
        // The location's own setting wins, so Mute(false) restores that setting and does not force
        // sound on.
        m_videoPlayer->SetMuted(mute || m_adLocation->Muted());
    }
}

void CrossPromotion::TryCacheNextVideo() {
    if (m_adLocation) {
        m_adLocation->CacheNext();
    }
}

void CrossPromotion::SetShown(bool shown) {
    Engine::SetActive(m_visualContainer, shown);
    for (const VisualDependency& dependency : m_visualDependencies) {
        // An object with `show` unset is the inverse of the ad: showing gives false == true, which
        // is off, and hiding gives false == false, which is on.
        Engine::SetActive(dependency.gameObject, dependency.show == shown);
    }
}

void CrossPromotion::PlayAdInternal(bool replay) {
    if (m_adLocation->IsIndexInLimits()) {
        m_adLocation->UpdateAd();
        StartCurrentAd(replay);
    } else {
        // No routine starts here, so a continuous chain ends without another videoPlayedCallback.
        Hide();
    }
    // A play counts as soon as it starts, so leaving the screen halfway through still moves the list on.
    AfterPlayActions();
}

void CrossPromotion::StartCurrentAd(bool replay) {
    if (m_adLocation->IsEmptyAd()) {
        Hide();
        // An empty ad takes up its time with nothing on screen and then finishes like a real play.
        StartRoutine(WaitTime(m_adLocation->GetTimer()));
        TryCacheNextVideo();
        return;
    }
    // A replay keeps the picture already loaded and leaves the display on, so repeats do not
    // flicker. A new ad requests its picture even when it has a video, because PlayVideo falls
    // back to it.
    if (!replay) {
        Hide();
        LoadImage();
        TryCacheNextVideo();
    }
    const auto videoPath = m_adLocation->GetVideoPath();
    StartRoutine(videoPath ? PlayVideo(*videoPath) : StartStaticAd());
}

void CrossPromotion::AfterPlayActions() {
    const int loopCount = m_adLocation->GetLoopCount();
    // The loop count is the number of repeats after the first play. With 2, the counter goes 0, 1,
    // 2 over two plays, and the third play bumps the index and resets it. A negative count repeats
    // the same ad without end, which is why the addition saturates.
    if (loopCount < 0 || m_currentLoopCounter < loopCount) {
        m_currentLoopCounter = Engine::SaturatingAdd(m_currentLoopCounter, 1);
    } else {
        m_adLocation->BumpIndex();
        m_currentLoopCounter = 0;
    }
}

void CrossPromotion::FinishPlay() {
    Engine::CallIfSet(m_videoPlayedCallback);
    CheckWhatPlayNext();
}

void CrossPromotion::CheckWhatPlayNext() {
    if (!m_continuedPlay) {
        return;
    }
    if (m_videoPlayer) {
        m_videoPlayer->DestroyNow();
    }
    // A counter above zero means that the ad just played has a repeat due; zero means that the
    // index has moved on.
    PlayAdInternal(m_currentLoopCounter != 0);
}

Engine::Routine CrossPromotion::WaitTime(std::int64_t milliseconds) {
    co_await Engine::Seconds(static_cast<float>(milliseconds) / 1000);
    FinishPlay();
}

void CrossPromotion::LoadImage() {
    // The last ad's picture may still be on its way, and must not be taken for this one's.
    CancelRequests();
    const std::string url = m_adLocation->GetImage();
    // Cleared so that a failed request cannot leave the previous ad's picture to be shown. With an
    // empty address the flag stays false too, and StartStaticAd goes straight to its error path.
    m_texture = nullptr;
    m_imageLoading = !url.empty();
    if (!m_imageLoading) {
        return;
    }
    if (m_loadingSpinner) {
        m_loadingSpinner->AddRequest();
    }
    const auto loaded = [this](const WebImage::ServerImage& image) {
        m_texture = image.texture;
        m_imageLoading = false;
    };
    // Failure only ends the wait; StartStaticAd recognises it by the missing texture.
    const auto failed = [this](const std::string&) { m_imageLoading = false; };
    ImageRequest(url, loaded, failed, nullptr, std::to_string(m_instanceId), MaxWaitSeconds());
}

// FinishPlay is not reached from here, so a picture that fails also ends continued play.
void CrossPromotion::LoadImageError() {
    Hide();
    Engine::CallIfSet(m_videoErrorCallback);
}

Engine::Routine CrossPromotion::StartStaticAd() {
    while (m_imageLoading) {
        co_await Engine::NextFrame();
    }
    RemoveSpinnerRequest();
    if (!m_texture) {
        LoadImageError();
        co_return;
    }
    Show();
    m_image->SetTexture(m_texture);
    // Fade may have left the image transparent at the end of a video.
    m_image->SetColour(Engine::Colour::White());
    StartWaitCoroutine();
}

void CrossPromotion::StartWaitCoroutine() {
    // The ad's own time comes first, then the remote setting, then the constant. If both are 0,
    // the picture stays for 5 seconds.
    std::int64_t milliseconds = m_adLocation->GetTimer();
    if (milliseconds <= 0) {
        milliseconds = GlobalSettings()->ambientImageBackupDisplayTime;
    }
    StartRoutine(WaitTime(milliseconds > 0 ? milliseconds : FALLBACK_IMAGE_MILLISECONDS));
}

void CrossPromotion::RemoveSpinnerRequest() {
    if (m_loadingSpinner) {
        m_loadingSpinner->RemoveRequest();
    }
}

// The path is taken by value because the routine outlives the local variable in StartCurrentAd.
Engine::Routine CrossPromotion::PlayVideo(std::filesystem::path videoPath) {
    if (!m_videoPlayer) {
        m_videoPlayer = Object().AddComponent<Engine::VideoPlayer>();
        // A new player knows nothing of the location's sound setting, and Mute has no effect until
        // a player exists.
        Mute(false);
    }
    m_videoPlayer->SetFile(std::move(videoPath));
    m_videoPlayer->Prepare();
    for (float waited = 0; !m_videoPlayer->IsPrepared();) {
        waited += Engine::Time::DeltaTime();
        if (waited > MaxWaitSeconds()) {
            m_videoPlayer->Stop();
            StartRoutine(StartStaticAd());
            co_return;
        }
        co_await Engine::NextFrame();
    }

    Show();
    m_image->SetColour(Engine::Colour::White());
    m_image->SetTexture(m_videoPlayer->GetTexture());
    RemoveSpinnerRequest();
    m_videoPlayer->Play();
    while (m_videoPlayer->IsPlaying()) {
        if (m_continuedPlay) {
            Fade();
        }
        co_await Engine::NextFrame();
    }
    // Has to stay last, since in continued play it destroys the player used above.
    FinishPlay();
}

void CrossPromotion::Fade() {
    constexpr float FADE_FRAMES = FADE_TIME / Engine::Time::FIXED_DELTA_TIME;
    const std::int64_t frame = m_videoPlayer->Frame();
    // Distance in video frames to the nearer end, so one formula fades in and out. If FADE_FRAMES
    // were 25, frame 5 of 100 would give 0.2, frame 50 would clamp to 1 and frame 90 would give
    // 0.4.
    const auto fromNearerEnd = static_cast<float>(std::min(frame, m_videoPlayer->FrameCount() - frame));
    m_image->SetColour(Engine::Colour::White().WithAlpha(Engine::Clamp01(fromNearerEnd / FADE_FRAMES)));
}

} // namespace LmCrossPromotion
