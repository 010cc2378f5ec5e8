#pragma once

#include "engine/scene/Transform.h"
#include "game/opponents/DifficultyManager.h"

namespace Engine {
class Image;
class LineRenderer;
class Sprite;
class Template;
class Text;
} // namespace Engine

/// One opponent's board. It replays a recorded drawing once the clock has started, and at time-up hands its score and
/// its drawing to the ranking, however far it got.
class AutoDrawer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AutoDrawer>& fields);

    /// Without `data` the opponent draws nothing and scores 0.
    void Config(const std::shared_ptr<const DrawingData::DrawingDataContainer>& data,
                DifficultyManager::Difficulty difficulty);

    /// From 0 to 1.
    float PercentAgeOfDrawingDone() const;

    /// The time of the point after the next one; 0 past the stroke's end.
    float GetNextTime() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowStencil(const Engine::Asset<Engine::Sprite>& sprite);
    void HandleTimeStarted(bool allowEnemiesToDraw);
    void HandleTimeUp();
    Engine::Routine StartAfterDelay();

    const DrawingData& Stroke() const { return m_data.strokeData[m_currentStroke]; }
    void NewStroke();
    void Draw();
    void ReachPoint();

    Engine::Asset<Engine::Template> m_line;             ///< The template of a stroke.
    Engine::Ref<Engine::Transform> m_drawAreaParent;    ///< Holds the strokes.
    Engine::Ref<Engine::RectTransform> m_drawAreaScale; ///< A rectangle four recorded units across.
    Engine::Ref<Engine::Text> m_nameField;
    Engine::Ref<Engine::Image> m_background;
    Engine::Ref<Engine::Image> m_stencil;
    int m_layer = 2; ///< The first stroke's sorting order.

    std::string m_name;
    DrawingData::DrawingDataContainer m_data; ///< Scaled to this board.
    float m_finalScore = 0;

    Engine::RoutineHandle m_startDelay;
    bool m_canDraw = false;
    float m_drawTimer = 0; ///< In the recording's seconds.
    float m_drawSpeedMod = 1;
    std::size_t m_currentStroke = 0;
    std::size_t m_currentTime = 0; ///< The point of that stroke whose time is awaited.
    int m_percentCounter = 0;      ///< How many points have been reached.
    Engine::Ref<Engine::LineRenderer> m_lr;
};

/// Gives the round's three boards their opponents. The tutorial has none.
class AutoDrawManager final : public Engine::Component {
public:
    using Difficulty = DifficultyManager::Difficulty;

    static void Describe(Engine::Fields<AutoDrawManager>& fields);

private:
    void OnCreate() override;

    std::vector<Engine::Ref<AutoDrawer>> m_autoDrawer; ///< Easy, medium and hard.
};
