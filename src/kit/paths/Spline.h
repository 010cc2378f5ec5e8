#pragma once

#include "engine/scene/Transform.h"

namespace LmGameplay {

/// A path of cubic Bezier curves. Its points run anchor, handle, handle, anchor and so on, and each anchor has a mode
/// that ties its two handles together. The parameter t runs from 0 to 1 over the whole path.
class Spline final : public Engine::Component {
public:
    enum class BezierControlPointMode { Free, Aligned, Mirrored };

    static void Describe(Engine::Fields<Spline>& fields);

    Spline() { Reset(); }

    /// Makes it one straight curve.
    void Reset();

    /// Resets a spline that has no points.
    void InitSpline();

    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    bool IsInWorldSpace() const { return m_isInWorldSpace; }

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);

    /// Always in local space.
    const std::vector<Engine::Vector3>& Points() const { return m_points; }
    void SetPoints(std::vector<Engine::Vector3> points);

    // An index outside the points throws. An anchor takes its handles along, and its mode is that of its handles too.
    Engine::Vector3 GetControlPoint(int index) const { return ToCallerSpace(m_points.at(index)); }
    void SetControlPoint(int index, Engine::Vector3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return m_modes.at(AnchorOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);

    /// Inserts an anchor halfway between the anchor of that number and the one before it.
    void AddPointAtIndex(int point);

    Engine::Vector3 GetPoint(float t) const { return ToCallerSpace(GetPointInternal(t, m_distributedEvaluation)); }

    /// In local space. Distribution goes by the lengths that the curves had when the spline was created.
    Engine::Vector3 GetPointInternal(float t, bool distributedEvaluation) const;

    /// The derivative at the undistributed t, less the spline's own local position.
    Engine::Vector3 GetVelocity(float t) const;

    // `accuracy` is the number of samples, from 5 to 1000.
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const;
    Engine::Vector3 FindClosestPoint(Engine::Vector3 worldPos, float& normalizedT, float accuracy) const;

    // For the editing view.
    bool ShowDirection() const { return m_showDirection; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }
    Engine::Colour GetDirectionColour() const { return m_directionColour; }
    float GetDirectionScale() const { return m_directionScale; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }

    // One quadratic or cubic curve. All but the quadratic derivative clamp t.
    static Engine::Vector3 GetPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t);
    static Engine::Vector3 GetFirstDerivative(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t);
    static Engine::Vector3 GetPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3,
                                    float t);
    static Engine::Vector3 GetFirstDerivative(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                              Engine::Vector3 p3, float t);

private:
    static int AnchorOf(int index) { return (index + 1) / 3; }

    void OnAttach() override;

    Engine::Vector3 ToCallerSpace(Engine::Vector3 local) const;
    void MoveControlPoint(int index, Engine::Vector3 local);
    void EnforceMode(int index);
    void FitModesToPoints();

    /// The point `step` places from that one, across the seam of a loop; null when there is none.
    Engine::Vector3* Neighbour(int index, int step);

    float Undistribute(float t) const;

    /// The first point of the curve that `t` falls on, and the parameter along that curve.
    std::pair<const Engine::Vector3*, float> Locate(float t) const;

    std::vector<Engine::Vector3> m_points;
    std::vector<BezierControlPointMode> m_modes;
    bool m_loop = false;
    bool m_distributedEvaluation = false; ///< Equal steps of t cover about equal lengths.
    bool m_isInWorldSpace = false;        ///< Points are handed in and out in world space.
    bool m_showDirection = false;
    Engine::Colour m_directionColour{0, 1, 0, 1};
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    bool m_renderWhenNotSelected = false;
    std::vector<float> m_segmentDistribution; ///< Each curve's share of the length; empty when there is no length.
};

constexpr std::string_view NamesOf(Spline::BezierControlPointMode) {
    return "free aligned mirrored";
}

} // namespace LmGameplay
