#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

/// The experience bar of the results. It fills with an award and then hands that to the XPManager.
class LevelBar final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelBar>& fields);

    void GiveXP(int xp, float delay);

private:
    static constexpr float TIME_FOR_BAR = 1.5f;

    void OnCreate() override;
    Engine::Routine DelayStartGive(float delay);
    Engine::Routine FillBar();
    void Finish();
    void ShowFill(float share);

    Engine::Ref<Engine::Image> m_imageBarFill;
    Engine::Ref<Engine::Text> m_currentLevel;
    Engine::Ref<Engine::Text> m_nextLevel;
    Engine::Ref<Engine::Text> m_percent;
    Engine::Ref<Engine::Transform> m_fillBarStart;
    Engine::Ref<Engine::Transform> m_fillBarEnd;
    Engine::Ref<Engine::Transform> m_percentGroup;
    int m_xpToGive = 0;
};

/// Shows the player's level, the one after it, and how far the player has come between them.
void ShowLevelProgress(Engine::Text& currentLevel, Engine::Text& nextLevel, Engine::Image& barFill);
