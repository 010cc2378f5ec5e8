#pragma once

#include "core/ui/ScreenManager.h"
#include "game/progression/XPManager.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

/// Celebrates a new level, hands out its pictures, and offers a video for those that are held back.
class LevelUpScreen final : public UI::Screen {
public:
    static void Describe(Engine::Fields<LevelUpScreen>& fields);

    /// Grants the rewards of the level just completed, if it has an entry, and starts the reveal.
    void ConfigUnlocks(const XPManager::LevelData& data);

    void OnVideoRewardPressed();
    void OnNoThanksPressed() { TryGoHome(false); }

private:
    void OnCreate() override;
    void ShowRewards(const XPSettings::XPLevelData& data);
    void OnChangeLevelNumber();
    void AnimEventTryShowNoThanks();
    Engine::Routine ShowNoThanks();
    void VideoFail();
    void TryGoHome(bool videoWatched);

    Engine::Ref<UIAnimator> m_anim;
    std::vector<Engine::Ref<Engine::Image>> m_images; ///< Each inside its frame.
    std::vector<Engine::Ref<Engine::SceneObject>> m_lockedImages;
    Engine::Ref<Engine::Text> m_currentLevel;
    Engine::Ref<Engine::Text> m_nextLevel;
    Engine::Ref<Engine::Text> m_levelBanner;
    Engine::Ref<Engine::Text> m_levelTitle;
    Engine::Ref<Engine::Text> m_bonusPaintings;
    Engine::Ref<Engine::Text> m_unlockPaintingsTitle;
    Engine::Ref<Engine::Text> m_levelNumber;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::SceneObject> m_noThanks;
    Engine::Ref<Engine::SceneObject> m_bonusPaintingsVisual;
    Engine::Ref<Engine::SceneObject> m_tapToContinueButton;
    Engine::Ref<Engine::Button> m_videoRewardButton;
    int m_paintingsToLock = 0;
};
