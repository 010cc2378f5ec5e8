#pragma once

#include "core/behaviours/BaseBehaviour.h"

class UIAnimator;

namespace Engine {
class Button;
class Template;
class Text;
} // namespace Engine

namespace LmGameplay {

/// The shop control of one registered upgrade: it buys the next level with coins, turns into a video offer when the
/// player has often been unable to afford it, and points at itself when the hint rules say so. At the level cap it
/// takes nothing and gives nothing.
class UpgradeButton final : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_DEFAULT = "Default";
    static constexpr std::string_view ANIM_VIDEOREWARD = "VideoReward";
    static constexpr std::string_view ANIM_DISABLED = "Disabled";
    static constexpr std::string_view ANIM_MAX = "Max";
    static constexpr std::string_view ANIM_PRESS = "Press";
    static constexpr float VFX_PRESS_SPAWN_TIME = 1.0f;

    enum class CostType { MONEY, VIDEO };

    static void Describe(Engine::Fields<UpgradeButton>& fields);

    void OnPressed();
    void UpdateUI();
    CostType GetCostType() const { return m_costType; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    void HandleMoneyChanged(std::int64_t) { UpdateUI(); }
    void HandleGameStarted();
    void TrySetUpVideoReward();
    void OfferVideo();
    void UpdateHint(bool affordable);
    void EnableUpgradeHint(bool enable);
    void SetMaxLevelVisual();
    void SetToDefaultState();
    void CoinPurchase();
    void OnVideoSuccess();
    /// The level that a finished video pays for, also when the button has gone meanwhile. False at the cap.
    static bool GrantVideoUpgrade(const std::string& type);
    void SpawnPressVFX();
    Engine::Routine RemoveAfter(Engine::Ref<Engine::SceneObject> effect, float seconds);
    bool IsAtLevelCap() const;
    bool CanAffordCost() const;
    bool RandomVideoRewardChance() const;
    void Play(std::string_view state) const;

    std::string m_levelString = "Level {0}";
    Engine::Ref<Engine::Text> m_level;
    Engine::Ref<Engine::Text> m_name;
    Engine::Ref<Engine::Text> m_value;
    Engine::Ref<Engine::Text> m_cost;
    Engine::Ref<Engine::Button> m_button;
    std::string m_type;
    Engine::Ref<Engine::SceneObject> m_FTUEUpgradeArrow;
    Engine::Ref<Engine::SceneObject> m_uiBlocker;
    Engine::Ref<UIAnimator> m_uiAnimator;
    Engine::Asset<Engine::Template> m_onPressVFX;
    std::string m_costValueFormat;
    std::int64_t m_upgradeCost = 0;
    CostType m_costType = CostType::MONEY;
    bool m_started = false;
};

} // namespace LmGameplay
