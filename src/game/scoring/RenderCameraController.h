#pragma once

#include "core/behaviours/MonoSingleton.h"

namespace Engine {
class Camera;
class Texture;
} // namespace Engine

/// Runs the camera that sees the player's board and nothing else. Its image is what gets scored and saved, and in the
/// tutorial it is measured for how much of a target has been painted.
class RenderCameraController final : public MonoSingleton<RenderCameraController> {
public:
    static constexpr Engine::Colour FTUE_COLOUR_PINK{0.992f, 0.49f, 0.698f, 1};
    static constexpr Engine::Colour FTUE_COLOUR_BLUE{0.4666667f, 0.9294118f, 0.8980393f, 1};

    static void Describe(Engine::Fields<RenderCameraController>& fields);

    Engine::Ref<Engine::Camera> GetCamera() const;

    /// Saves the next image as the last drawing, on the picture's background, and gives it to the comparer to score.
    void Capture();

    // The tutorial's targets, in the camera's pixels. The pink one is measured first.
    void SetUpPinkCircleRect(const Engine::Rect& rect);
    void SetUpBlueCircleRect(const Engine::Rect& rect) { m_blueCircleRect = rect; }

    /// Twice the share of the current target's band that has the stage's colour; 0 while there is nothing to read.
    float CaptureFTUEScore(bool recordScore);

    /// The coverage that completes a stage.
    static float FtueAverageTarget();

    /// The mean of the two stages' recorded coverage, in percent.
    int GetFTUEScoreAverage() const { return m_ftueScore / 2; }

    /// Ignores alpha.
    static bool AreColoursEqual(Engine::Colour colourOne, Engine::Colour colourTwo, float tolerance);

private:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;

    void HandleRendered(const std::shared_ptr<Engine::Texture>& source);
    void HandleCameraConfig(Engine::Vector3 centre);
    void HandleFTUEStageCompleted(int stage);

    // These two give the camera's aspect.
    float m_width = 1;
    float m_height = 1;
    Engine::Colour m_mat = Engine::Colour::White(); ///< The tint of the copy for the comparer.
    Engine::Ref<Engine::SceneObject> m_debugMesh;

    bool m_saveImage = false;
    std::shared_ptr<Engine::Texture> m_renderTarget;

    Engine::Rect m_blueCircleRect;
    Engine::Rect m_ftueRect;
    Engine::Colour m_ftueColourToCheck;
    int m_frameCount = 0;
    int m_ftueScore = 0;
};
