#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"

namespace LmGameplay {

class Spline;

/// Base of the components that show a path as lines below their object.
class PathDrawer : public Engine::Component {
public:
    static void Describe(Engine::Fields<PathDrawer>& fields);

protected:
    /// Empty when the template has no line renderer.
    Engine::Ref<Engine::LineRenderer> CreateLine(const Engine::Asset<Engine::Template>& model) const;

private:
    // For lines that are not made from a template.
    Engine::Asset<Engine::Material> m_lineMat;
    Engine::AnimationCurve m_lineCurve; ///< The width along the line.
};

/// Draws a spline as a line of `accuracy` pieces.
class SplineDrawer final : public PathDrawer {
public:
    static void Describe(Engine::Fields<SplineDrawer>& fields);

    const Engine::Ref<Engine::LineRenderer>& LineRender() const { return m_lr; }

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void Fill() const;

    bool m_updateInRealtime = false;
    Engine::Ref<Spline> m_spline;
    Engine::Asset<Engine::Template> m_lineRenderPrefab;
    float m_accuracy = 100;
    Engine::Ref<Engine::LineRenderer> m_lr;
};

/// Draws a straight line for each position movement on its object.
class PatternDrawer final : public PathDrawer {
public:
    static void Describe(Engine::Fields<PatternDrawer>& fields);

private:
    void OnStart() override;

    Engine::Asset<Engine::Template> m_lineRenderTemplate;
};

} // namespace LmGameplay
