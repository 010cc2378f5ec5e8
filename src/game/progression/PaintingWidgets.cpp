/*
 * Two widgets present the picture lists that XPManager keeps in the save data.
 * VideoRewardForPaintings fills its frames once, on creation; a press on its button then leads
 * through a reward ad either to the award and the unlocked view, or back to a button that can be
 * pressed again. TotalUnlocked draws its count on creation and again on each PaintingsUnlocked
 * event, so neither widget needs a reference to the other.
 */
#include "game/progression/PaintingWidgets.h"

#include "core/facade/Lumora.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/utils/ListExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameplayEvents.h"
#include "game/progression/XPManager.h"

namespace {

namespace Keys = LocalisationKeys;

const Engine::Registration<VideoRewardForPaintings> VIDEO_REWARD_FOR_PAINTINGS("VideoRewardForPaintings");
const Engine::Registration<TotalUnlocked> TOTAL_UNLOCKED("TotalUnlocked");

constexpr const char* LOCATION = "reward_painting_home";

} // namespace

void VideoRewardForPaintings::Describe(Engine::Fields<VideoRewardForPaintings>& fields) {
    fields.Add("images", &VideoRewardForPaintings::m_images)
        .Add("buttonText", &VideoRewardForPaintings::m_buttonText)
        .Add("unlockTitle", &VideoRewardForPaintings::m_unlockTitle)
        .Add("button", &VideoRewardForPaintings::m_button)
        .Add("visuals", &VideoRewardForPaintings::m_visuals)
        .Add("unlockVisuals", &VideoRewardForPaintings::m_unlockVisuals)
        .Operation("OnButtonPressed", &VideoRewardForPaintings::OnButtonPressed);
}

void VideoRewardForPaintings::OnCreate() {
    Engine::SetActive(m_visuals, XPManager::HasPaintingsToUnlock());
    Config();
}

void VideoRewardForPaintings::Config() {
    auto sprites = XPManager::GetPaintsToUnlock();
    m_unlockTitle->SetText(
        Lumora::GetLocalisedText(sprites.size() == 1 ? Keys::StartScreen_NewPainting : Keys::StartScreen_NewPaintings));
    // Varies which pictures are shown when there are more of them than frames.
    ListExtensions::Shuffle(sprites);
    for (std::size_t i = 0; i < m_images.size(); ++i) {
        // The parent is the frame, so a spare frame vanishes whole. With three images and two
        // sprites, the third frame is hidden and its sprite cleared.
        m_images[i]->Object().Parent()->SetActive(i < sprites.size());
        m_images[i]->SetSprite(i < sprites.size() ? sprites[i] : nullptr);
    }
    // Counts the names held back, not the frames filled, so five waiting pictures read as 5 even
    // when only three fit.
    m_buttonText->SetText(std::to_string(XPManager::NumberOfLockedUnlockImages()));
}

void VideoRewardForPaintings::OnButtonPressed() {
    // Blocks a second press while the ad is under way; only VideoFail lifts it.
    m_button->SetInteractable(false);
    // The pictures are earned even if the screen has gone by then.
    const auto videoSuccess = [showUnlocked = Engine::Bind(this, &VideoRewardForPaintings::ShowUnlocked)] {
        XPManager::AwardLockedUnlockImages();
        showUnlocked();
    };
    Lumora::ShowRewardAd(LOCATION, videoSuccess, Engine::Bind(this, &VideoRewardForPaintings::VideoFail));
}

void VideoRewardForPaintings::ShowUnlocked() {
    Engine::SetActive(m_unlockVisuals, true);
    Engine::SetActive(m_visuals, false);
}

void VideoRewardForPaintings::VideoFail() {
    m_button->SetInteractable(true);
}

void TotalUnlocked::Describe(Engine::Fields<TotalUnlocked>& fields) {
    fields.Add("unlockCount", &TotalUnlocked::m_unlockCount);
}

void TotalUnlocked::OnCreate() {
    GameplayEvents::PaintingsUnlocked.Subscribe(this, &TotalUnlocked::PaintingsUnlocked);
    // The event reports later changes only, so the first count is drawn by hand.
    PaintingsUnlocked();
}

void TotalUnlocked::PaintingsUnlocked() {
    if (m_unlockCount) {
        const auto [unlocked, total] = XPManager::NumberOfUnlockedAndTotalPaintings();
        m_unlockCount->SetText(Lumora::GetLocalisedText(Keys::LevelUpScreen_UnlockedCount, unlocked, total));
    }
}
