/*
 * Presents a new level, grants its pictures and leads the player out of the results. OnCreate
 * fills the labels from XPManager, then ConfigUnlocks works out how many pictures are held back,
 * shows and grants the rewards, and starts the animation. The count it stores in m_paintingsToLock
 * later decides, in AnimEventTryShowNoThanks, between the video offer and the plain continue
 * button. Refusing the offer and watching the video both end in TryGoHome.
 */
#include "game/progression/LevelUpScreen.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameScreenManager.h"
#include "game/flow/Tuning.h"
#include "game/pictures/PictureManager.h"

#include <fmt/format.h>

namespace {

namespace Keys = LocalisationKeys;
namespace Params = LmAnalytics::Params;

const Engine::Registration<LevelUpScreen> LEVEL_UP_SCREEN("LevelUpScreen");

constexpr const char* LOCATION = "reward_painting_levelup";
constexpr const char* REWARD_PAINTING = "reward_painting";
constexpr const char* NO_THANKS = "no_thanks";
constexpr std::string_view ANIM_LEVELUPIN = "LevelUpIn";
constexpr std::string_view ANIM_LEVELUPINNOIMAGES = "LevelUpInNoImages";

/// From the new level to the index of the entry just completed.
constexpr int TITLE_LEVEL_OFFSET = 2;

// Takes the number of pictures given without a video. Zero means that all of them are held back,
// which has a heading of its own.
std::string_view HeadingFor(int freePaintings) {
    if (freePaintings == 0) {
        return Keys::LevelUpScreen_PaintingsAvailable;
    }
    return freePaintings == 1 ? Keys::LevelUpScreen_SinglePaintingUnlock : Keys::LevelUpScreen_PaintingsUnlocked;
}

/// A design may leave out any of the ways to show the level.
void Show(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

} // namespace

void LevelUpScreen::Describe(Engine::Fields<LevelUpScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Add("anim", &LevelUpScreen::m_anim)
        .Add("images", &LevelUpScreen::m_images)
        .Add("lockedImages", &LevelUpScreen::m_lockedImages)
        .Add("currentLevel", &LevelUpScreen::m_currentLevel)
        .Add("nextLevel", &LevelUpScreen::m_nextLevel)
        .Add("levelBanner", &LevelUpScreen::m_levelBanner)
        .Add("levelTitle", &LevelUpScreen::m_levelTitle)
        .Add("bonusPaintings", &LevelUpScreen::m_bonusPaintings)
        .Add("unlockPaintingsTitle", &LevelUpScreen::m_unlockPaintingsTitle)
        .Add("levelNumber", &LevelUpScreen::m_levelNumber)
        .Add("title", &LevelUpScreen::m_title)
        .Add("noThanks", &LevelUpScreen::m_noThanks)
        .Add("bonusPaintingsVisual", &LevelUpScreen::m_bonusPaintingsVisual)
        .Add("tapToContinueButton", &LevelUpScreen::m_tapToContinueButton)
        .Add("videoRewardButton", &LevelUpScreen::m_videoRewardButton)
        .Operation("OnVideoRewardPressed", &LevelUpScreen::OnVideoRewardPressed)
        .Operation("OnNoThanksPressed", &LevelUpScreen::OnNoThanksPressed)
        .Operation("OnChangeLevelNumber", &LevelUpScreen::OnChangeLevelNumber)
        .Operation("AnimEventTryShowNoThanks", &LevelUpScreen::AnimEventTryShowNoThanks);
}

void LevelUpScreen::OnCreate() {
    Lumora::TriggerHaptics(HapticsManager::HapticType::MEDIUM);
    // Stays hidden until ShowNoThanks brings it in after its delay.
    Engine::SetActive(m_noThanks, false);

    // Counts what is held back at this moment, before ConfigUnlocks grants this level's rewards.
    const int heldBack = XPManager::NumberOfLockedUnlockImages();
    Engine::SetActive(m_bonusPaintingsVisual, heldBack > 0);
    Show(m_bonusPaintings, Lumora::GetLocalisedText(Keys::LevelUpScreen_PaintingUnlocks, heldBack));

    const int level = XPManager::GetXPLevel();
    // Starts at the old level, and OnChangeLevelNumber later replaces it with the new one. On
    // reaching level 2 the label first reads 1, and the title comes from index 0.
    Show(m_levelNumber, std::to_string(level - 1));
    Show(m_title, XPManager::GetTitle(level - TITLE_LEVEL_OFFSET));
    Show(m_levelTitle, Lumora::GetLocalisedText(Keys::Generic_Level, level));
    Show(m_currentLevel, std::to_string(level));
    Show(m_nextLevel, std::to_string(Engine::SaturatingAdd(level, 1)));
    Show(m_levelBanner, fmt::format("Level {}!", level));
    Lumora::PlaySFX(Lumora::Sounds().LevelUp);
}

// Without an entry, m_paintingsToLock keeps its initial 0, so no video is offered later.
void LevelUpScreen::ConfigUnlocks(const XPManager::LevelData& data) {
    if (data) {
        // The count has to be stored before ShowRewards, which reads it for the heading and the
        // lock markers. Both steps come before GrantRewards, so they see XPManager as it was
        // before the grant.
        m_paintingsToLock = XPManager::NumberOfRewardsToLock(*data);
        ShowRewards(*data);
        XPManager::GrantRewards(*data);
    }
    m_anim->PlayAnimation(data ? ANIM_LEVELUPIN : ANIM_LEVELUPINNOIMAGES);
}

void LevelUpScreen::ShowRewards(const XPSettings::XPLevelData& data) {
    Show(m_unlockPaintingsTitle,
         Lumora::GetLocalisedText(HeadingFor(XPManager::REWARDS_PER_LEVEL - m_paintingsToLock)));
    // Overrides what OnCreate showed for pictures held back at earlier levels. With some held back
    // now, the visual is left as OnCreate set it.
    if (m_paintingsToLock == 0) {
        Engine::SetActive(m_bonusPaintingsVisual, false);
    }
    for (std::size_t i = 0; i < m_images.size(); ++i) {
        const bool filled = i < data.reward.size();
        // Switches the frame, not just the image, so that no empty frame remains for a missing
        // reward. Each image therefore needs a parent, and rewards beyond the number of images are
        // not displayed.
        m_images[i]->Object().Parent()->SetActive(filled);
        m_images[i]->SetSprite(filled ? PictureManager::GetImage(data.reward[i]) : nullptr);
    }
    for (std::size_t i = 0; i < m_lockedImages.size(); ++i) {
        // With 2 held back, markers 0 and 1 are on and the others off. std::cmp_less compares the
        // unsigned index with the signed count by value, so a negative count would switch on none.
        Engine::SetActive(m_lockedImages[i], std::cmp_less(i, m_paintingsToLock));
    }
}

void LevelUpScreen::OnChangeLevelNumber() {
    Show(m_levelNumber, std::to_string(XPManager::GetXPLevel()));
}

// Needs the count from ConfigUnlocks. Exactly one of the two buttons is shown, and the way to
// refuse follows only when there is a video to refuse.
void LevelUpScreen::AnimEventTryShowNoThanks() {
    const bool offersVideo = m_paintingsToLock != 0;
    Engine::SetActive(m_videoRewardButton, offersVideo);
    Engine::SetActive(m_tapToContinueButton, !offersVideo);
    if (offersVideo) {
        StartRoutine(ShowNoThanks());
    }
}

Engine::Routine LevelUpScreen::ShowNoThanks() {
    const float delay = WholeSeconds(Tuning()->resultsNoThanksButtonDelay);
    co_await Engine::Seconds(delay);
    Engine::SetActive(m_noThanks, true);
}

void LevelUpScreen::OnVideoRewardPressed() {
    // Keeps a second press from asking for another ad while one is pending. Only VideoFail makes
    // the button usable again, so that the player can retry.
    m_videoRewardButton->SetInteractable(false);
    // The pictures are earned even if the screen has gone by then.
    const auto videoSuccess = [leave = Engine::Bind(this, &LevelUpScreen::TryGoHome)] {
        XPManager::AwardLockedUnlockImages();
        leave(true);
    };
    Lumora::ShowRewardAd(LOCATION, videoSuccess, Engine::Bind(this, &LevelUpScreen::VideoFail));
}

void LevelUpScreen::VideoFail() {
    m_videoRewardButton->SetInteractable(true);
}

// Returning early for an inactive screen also keeps a late video callback from sending the event
// or leaving the results a second time.
void LevelUpScreen::TryGoHome(bool videoWatched) {
    // A screen that has been replaced lingers, switched off, until the frame ends.
    if (!Object().IsActive()) {
        return;
    }
    // Sent before LeaveResults, while this screen is still the active one. The level reported is
    // the new one.
    Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::LEVEL_REACHED,
                                     {{Params::LEVEL, XPManager::GetXPLevel()},
                                      {Params::REWARD_CHOICE, videoWatched ? REWARD_PAINTING : NO_THANKS}});
    GameScreenManager::LeaveResults();
}
