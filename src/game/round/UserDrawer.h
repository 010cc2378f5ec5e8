#pragma once

#include "engine/base/RunStatic.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Camera;
class Image;
class LineRenderer;
class Template;
} // namespace Engine

/// The player's board: turns the finger into strokes. They are lines in the world, where the render camera sees them,
/// and are destroyed with the board.
class UserDrawer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UserDrawer>& fields);

    /// Whether the latest board showed its picture's stencil.
    static bool StencilUsed() { return *s_stencilUsed; }

    static int ShowStencilForFirstXGames();

    /// The brush, in world units.
    static float GetWidth();

    /// The stroke that is being drawn, if any.
    const Engine::Ref<Engine::LineRenderer>& CurrentLine() const { return m_currentLine; }

    /// True while the pointer is held inside `area` and nothing covers the board there.
    bool IsTouching(const Engine::RectTransform& area) const;

    /// Where the pointer is in the world.
    Engine::Vector3 GetMousePos() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { Reset(); }

    void SetBackgroundColour();
    void TryShowStencil();

    /// What the pointer is over, unless that is the board.
    Engine::Ref<Engine::SceneObject> CheckForObjectUnderMouse() const;

    void PrepareFirstStroke();
    void CreateLine();
    void AddPosToLine(Engine::Vector3 position);
    void EndCurrentLine();
    void HandleTimeUp();
    void Reset();

    /// Starts the time-out after which a tutorial stage ends however little has been painted.
    void TryEndFTUE();
    void HandleFTUEStageCompleted(int stage);

    static inline Engine::RunStatic<bool> s_stencilUsed;

    Engine::Asset<Engine::Template> m_lineDraw; ///< The template of a stroke.
    Engine::Ref<Engine::RectTransform> m_drawArea;
    Engine::Ref<Engine::Image> m_stencilImage;
    int m_layer = 0; ///< The first stroke's sorting order.

    bool m_setUpShader = false;
    bool m_canDraw = true;
    Engine::Ref<Engine::Camera> m_cam;
    Engine::Ref<Engine::LineRenderer> m_currentLine;
    std::vector<Engine::Ref<Engine::LineRenderer>> m_lines;
    Engine::RoutineHandle m_ftueCoroutine;
};
