#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/render/ComputeShader.h"

namespace Engine {
class RawImage;
class Sprite;
} // namespace Engine

/// Scores the player's drawing at the end of the frame in which time runs out. A kernel counts the pixels that match
/// the picture at four alignments, a pixel apart, and the best share is the closeness.
class CompareImagesComputeShader final : public MonoSingleton<CompareImagesComputeShader> {
public:
    static void Describe(Engine::Fields<CompareImagesComputeShader>& fields);

    /// Gets ready to compare with the current picture.
    void SetUp();

    /// Waits for the graphics processor. Without a SetUp before it the closeness is 0.
    void Compute();

    /// From 0 to 1. It is 0 until the round has been scored, and again once the results have opened.
    float GetCloseness() const { return m_closeness; }

    /// The same in whole percent.
    int GetScore() const { return Engine::RoundToInt(m_closeness * 100); }

    /// The drawing that was scored last.
    const Engine::Asset<Engine::Sprite>& GetPlayerDrawnImage() const { return m_playerDrawSprite; }

    /// Where the render camera delivers the drawing.
    const std::shared_ptr<Engine::Texture>& CompareTexture() const { return m_compareTexture; }

    /// How many colours the drawing that is being recorded has used.
    int NumColors() const { return m_numColors; }
    void SetNumColors(int count) { m_numColors = count; }

    /// Forgets the round.
    void Clear();

    /// Binds the current picture again.
    void SetDebug(int imageIndex);

    /// An opaque copy in main memory.
    static Engine::Bitmap ToTexture2D(const Engine::Texture& image);
    static Engine::Asset<Engine::Sprite> ConvertToSprite(const Engine::Bitmap& image);

private:
    void Init() override;
    void OnStart() override;

    void HandleTimeUp();
    Engine::Routine ScorePlayer();
    void BindPicture();
    void ResetCounter();
    int CountMatches(int offsetX, int offsetY);

    Engine::Asset<Engine::ComputeShader> m_shader;
    std::shared_ptr<Engine::Texture> m_compareTexture;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    float m_tolerance = 0;

    // These let a developer watch the kernel work.
    bool m_debug = false;
    Engine::Colour m_difColour;
    Engine::Colour m_sameColour;
    Engine::Ref<Engine::RawImage> m_debugUserDrawing;
    Engine::Ref<Engine::RawImage> m_debugDifference;
    std::shared_ptr<Engine::Texture> m_userDrawing;
    std::shared_ptr<Engine::Texture> m_difference;

    std::optional<Engine::ComputeKernel> m_kernel;
    std::shared_ptr<Engine::ComputeBuffer> m_computeBuffer; ///< The counter; it exists from a set-up until Clear.
    float m_closeness = 0;
    Engine::Asset<Engine::Sprite> m_playerDrawSprite;
    int m_numColors = 0;
};
