/*
 * Shows a picture or a video with countdowns and buttons on top. OnStart creates one root object
 * and hangs content and widgets under it, so removing the root takes them all away. The derived
 * classes supply only a name and the content. Widgets act on the stage through shared events and
 * button clicks, which end it, open a link or switch the video's sound.
 */
#include "ads/house/display/XPromoMediaState.h"

#include "ads/house/display/TouchCounterRecorder.h"
#include "ads/house/display/XPromoWidgets.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace LmXPromo {

using Engine::Ref;
using Engine::SceneObject;
using Events = XPromoDisplayDriverEvents;

namespace {

constexpr int VIDEO_TEXTURE_SIZE = 512;

} // namespace

void XPromoMediaState::CreateDebugIds() {
    // A missing template is tolerated here: the ids are just not shown and the stage goes on.
    if (const Ref<SceneObject> overlay = Instantiate("DebugIDs", m_root)) {
        overlay->Find("Creative")->GetComponent<Engine::Text>()->SetText("CreativeID : " + Setup().creativeID);
        overlay->Find("Campaign")->GetComponent<Engine::Text>()->SetText("CampaignID : " + Setup().campaignID);
    }
}

bool XPromoMediaState::OnStart() {
    m_root = Instantiate("Stage");
    if (!m_root) {
        return false;
    }
    m_root->SetName(RootName());
    m_touchCounterRecorder = m_root->AddComponent<TouchCounterRecorder>();
    // False lets the recorder poll the pointer itself, as there is no page to report touches.
    m_touchCounterRecorder->StartHeatMap(false);
    // These events are static and shared by all stages, so a stage subscribes only when it starts,
    // and End drops its handlers before the next one begins.
    Events::OnSkipButtonPressedEvent.Subscribe(this, &XPromoMediaState::OnSkipped);
    Events::OnExitButtonPressedEvent.Subscribe(this, &XPromoMediaState::OnExit);
    StartDurationCounter();
    // Stops at the first part that fails. Initialise then fails the stage, and OnClosed removes
    // whatever was built up to that point.
    return CreateContent(m_root) && CreateCountdown("SkipButton", Setup().skipButtonTimer) &&
           CreateCountdown("CloseButton", Setup().closeButtonTimer) && CreateButtons();
}

void XPromoMediaState::OnClosed() {
    // The recorder is missing when the root template could not be loaded. Otherwise it sits on the
    // root, so its counts must be read before the root is removed.
    if (m_touchCounterRecorder) {
        m_appAdData = m_touchCounterRecorder->GetBase64();
    }
    Remove(m_root);
}

void XPromoMediaState::OnPause(bool paused) {
    if (!paused) {
        // Besides clearing the counts, this turns counting on again after OnUrlOpened has stopped
        // it.
        m_touchCounterRecorder->ResetHeatMap();
    }
    for (const Ref<BaseTimerCount>& countdown : m_countdowns) {
        countdown->EnableTimer(!paused);
    }
    EnableDurationCounter(!paused);
}

void XPromoMediaState::OnUrlOpened(const std::string& url, bool isInfo) {
    // The base method reports m_appAdData to the delegate, so it has to be filled first.
    m_appAdData = m_touchCounterRecorder->GetBase64();
    m_touchCounterRecorder->StopHeatMap();
    XPromoState::OnUrlOpened(url, isInfo);
}

bool XPromoMediaState::CreateCountdown(std::string_view name, int seconds) {
    // No timer means no widget, which is a success: returning false here would fail the stage in
    // OnStart.
    if (seconds <= 0) {
        return true;
    }
    const Ref<SceneObject> widget = Instantiate(name, m_root);
    if (!widget) {
        return false;
    }
    // Kept so that OnPause can hold and resume the countdown.
    const Ref<BaseTimerCount> countdown = m_countdowns.emplace_back(widget->GetComponent<BaseTimerCount>());
    countdown->SetTotalTime(static_cast<float>(seconds));
    countdown->StartTimer();
    return true;
}

bool XPromoMediaState::CreateButtons() {
    const Ref<SceneObject> callToAction = Instantiate("CallToAction", m_root);
    const Ref<SceneObject> audio = Instantiate("AudioButton", m_root);
    const Ref<SceneObject> info = Instantiate("InfoButton", m_root);
    // All three are required, even the audio button on a picture, where nothing listens to its
    // event.
    if (!callToAction || !audio || !info) {
        return false;
    }
    callToAction->GetComponentInChildren<Engine::Button>()->Clicked.Subscribe(
        this, [this] { OnUrlOpened(Setup().clickUrl, false); });
    info->GetComponent<InfoButtonController>()->GetPolicyClickButton()->Clicked.Subscribe(
        this, &XPromoMediaState::GoToPrivateURL);
    return true;
}

bool XPromoImageState::CreateContent(const Ref<SceneObject>& root) {
    // An unreadable file is decoded as empty data, and a picture that gives no sprite is left out.
    // The stage still starts, and since MakeStage demands a timer above zero for it, there remains
    // a way to end it.
    if (const auto sprite = Engine::Sprite::Decode(Engine::Files().Read(CachedFile()).value_or(""))) {
        const auto image = SceneObject::CreateRect("Image URL GB", root)->AddComponent<Engine::Image>();
        image->SetSprite(sprite);
        image->SetKeepAspect(true);
    }
    return true;
}

bool XPromoVideoState::CreateContent(const Ref<SceneObject>& root) {
    const Ref<SceneObject> screen = SceneObject::CreateRect("Video Player GB", root);
    const auto texture = std::make_shared<Engine::Texture>(VIDEO_TEXTURE_SIZE, VIDEO_TEXTURE_SIZE);
    // The player draws into this texture and the raw image shows it, so both must be given the
    // same one.
    screen->AddComponent<Engine::RawImage>()->SetTexture(texture);
    m_videoPlayerComponent = screen->AddComponent<Engine::VideoPlayer>();
    m_videoPlayerComponent->SetTargetTexture(texture);
    // Since the video starts over at its end, only a button or the duration limit finishes the
    // stage.
    m_videoPlayerComponent->SetLooping(true);
    m_videoPlayerComponent->SetFile(CachedFile());
    m_videoPlayerComponent->Play();
    Events::OnAudioButtonClickedEvent.Subscribe(this, &XPromoVideoState::OnAudioOnOff);
    // Asked right after Play; false here fails the whole showing.
    return m_videoPlayerComponent->IsPlaying();
}

void XPromoVideoState::OnAudioOnOff(bool audioOn) {
    m_videoPlayerComponent->SetMuted(!audioOn);
    Engine::Log::Info("The house ad's sound is {}", audioOn ? "on" : "off");
}

} // namespace LmXPromo
