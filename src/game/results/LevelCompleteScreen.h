#pragma once

#include "core/ui/ScreenManager.h"
#include "game/progression/XPManager.h"
#include "game/scoring/ScoreUtil.h"

class LevelBar;

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

/// The results of a round: the scores count up, the rows take their places, and the player claims the experience.
/// Once the player has claimed or chosen to leave, every other choice is ignored.
class LevelCompleteScreen final : public UI::Screen {
public:
    /// One contestant's row.
    class CellConfig {
    public:
        static void Describe(Engine::Fields<CellConfig>& fields);

        /// An opponent's strokes are moved into the row, over `background`.
        void Fill(const ScoreUtil::ScoreObject& result, Engine::Colour background);

        bool IsPlayer() const { return m_isPlayer; }
        bool IsCounting() const { return m_isCounting; }
        void Hide() const;
        void StartCounting();
        void Count(float seconds);
        void TakePlace() const;
        void Pulse() const;
        void ShowGemCount(bool shown) const { Engine::SetActive(m_gemCountHolder, shown); }

    private:
        void AdoptDrawing(Engine::SceneObject& drawing) const;

        Engine::Ref<Engine::Text> m_nameField;
        Engine::Ref<Engine::Text> m_scoreField;
        Engine::Ref<Engine::Text> m_posText;
        Engine::Ref<Engine::Text> m_gemCountText;
        Engine::Ref<UIAnimator> m_anim; ///< On the row's own object.
        Engine::Ref<UIAnimator> m_positionAnim;
        Engine::Ref<Engine::SceneObject> m_matchBubble;
        Engine::Ref<Engine::SceneObject> m_gemCountHolder;
        Engine::Ref<Engine::Image> m_drawnImage;
        int m_score = 0;
        int m_pos = 0;
        bool m_isPlayer = false;
        bool m_isCounting = false;
        float m_currentScore = 0;
    };

    static void Describe(Engine::Fields<LevelCompleteScreen>& fields);

    int GetXPToGive() const { return m_xpToGive; }
    bool PlayersFinishedCounting() const;

    void OnDoubleGemsPressed();
    void VideoSuccess();

    /// Claims the experience.
    void ResetGame();

    /// Leaves without claiming.
    void TryGoHome();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void FillRows(const std::vector<ScoreUtil::ScoreObject>& scores);
    Engine::Routine SortScores(bool showEnemies);
    void Celebrate() const;
    void HandlePosAnimFinished();

    /// False when the choice has already been made.
    bool EndChoice();

    void HandleLevelUp(int level, XPManager::LevelData data);
    void XPEarned(int xp);
    Engine::Routine PlayLevelUp();
    void LevelUpAnimComplete();

    std::vector<CellConfig> m_cells; ///< The player's comes first.
    Engine::Ref<UIAnimator> m_anim;
    Engine::Ref<Engine::Button> m_playButton;
    Engine::Ref<Engine::Image> m_targetImage;
    Engine::Ref<LevelBar> m_levelBar;
    std::vector<Engine::Ref<Engine::SceneObject>> m_winVFX;
    Engine::Ref<Engine::Text> m_gemCountClaimButton;
    Engine::Ref<Engine::SceneObject> m_continueButton;
    Engine::Ref<Engine::SceneObject> m_emojiButton;
    Engine::Ref<Engine::SceneObject> m_doubleButton;
    Engine::Ref<Engine::SceneObject> m_claimButton;

    int m_xpToGive = 0;
    int m_playerPos = 0;
    XPManager::LevelData m_levelUpData;
    bool m_doublePressed = false;
    bool m_isGameResetting = false;
};
