/*
 * Evaluates, measures and edits a chain of cubic curves in which neighbours share an anchor, so n
 * curves have 3n + 1 points and n + 1 modes. A lookup turns t into a curve and a parameter along
 * it through Locate, after Undistribute has bent t if equal spacing is wanted. Moving a control
 * point goes through MoveControlPoint, which keeps the ends of a loop together and then lets
 * EnforceMode adjust the opposite handle. The length shares behind Undistribute are measured in
 * OnAttach and do not follow later edits.
 */
#include "kit/paths/Spline.h"

#include "kit/maths/MathHelper.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<Spline> SPLINE("LmGameplay.Spline");

constexpr float DISTRIBUTION_ACCURACY = 100;

// Turns a number of samples into a step of t: 100 gives 0.01, while 2 is held at 0.2 and 5000 at
// 0.001. Zero and negative numbers get the coarsest step, which keeps the sampling loops moving
// forwards.
float StepFor(float accuracy) {
    return accuracy <= 0 ? 0.2f : Clamp(1 / accuracy, 0.001f, 0.2f);
}

} // namespace

void Spline::Describe(Fields<Spline>& fields) {
    fields.Add("points", &Spline::m_points)
        .Add("modes", &Spline::m_modes)
        .Add("loop", &Spline::m_loop)
        .Add("distributedEvaluation", &Spline::m_distributedEvaluation)
        .Add("isInWorldSpace", &Spline::m_isInWorldSpace)
        .Add("showDirection", &Spline::m_showDirection)
        .Add("directionColour", &Spline::m_directionColour)
        .Add("stepsPerCurve", &Spline::m_stepsPerCurve)
        .Add("directionScale", &Spline::m_directionScale)
        .Add("renderWhenNotSelected", &Spline::m_renderWhenNotSelected);
}

// The lengths are measured without distribution, so they do not depend on the table being filled
// here. Two curves of lengths 1 and 3 get the shares 0.25 and 0.75.
void Spline::OnAttach() {
    FitModesToPoints();
    const float length = GetLengthApproximately(0, 1, DISTRIBUTION_ACCURACY);
    const auto curves = static_cast<float>(CurveCount());
    for (int curve = 0; curve < CurveCount() && length > 0; ++curve) {
        const auto start = static_cast<float>(curve);
        m_segmentDistribution.push_back(
            GetLengthApproximately(start / curves, (start + 1) / curves, DISTRIBUTION_ACCURACY) / length);
    }
}

void Spline::Reset() {
    m_points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    m_modes.assign(2, BezierControlPointMode::Free);
}

void Spline::InitSpline() {
    if (m_points.empty()) {
        Reset();
    }
}

void Spline::SetPoints(std::vector<Vector3> points) {
    m_points = std::move(points);
    FitModesToPoints();
}

// Seven points make two curves and so three modes. Without points there is still one mode, so
// front and back stay valid.
void Spline::FitModesToPoints() {
    m_modes.resize(CurveCount() + 1, BezierControlPointMode::Free);
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (loop && CurveCount() > 0) {
        // The first anchor wins: the last one takes its mode and, by the move of point 0 onto
        // itself, its position. Switching the loop off leaves the points where they are.
        m_modes.back() = m_modes.front();
        MoveControlPoint(0, m_points.front());
    }
}

Vector3 Spline::ToCallerSpace(Vector3 local) const {
    return m_isInWorldSpace ? GetTransform().TransformPoint(local) : local;
}

Vector3* Spline::Neighbour(int index, int step) {
    const int last = ControlPointCount() - 1;
    int neighbour = index + step;
    if (m_loop && (neighbour < 0 || neighbour > last)) {
        // The first and last points of a loop are the same anchor, so the step skips one of them.
        // With seven points, one before 0 is 5 and one after 6 is 1.
        neighbour -= step * last;
    }
    return neighbour >= 0 && neighbour <= last ? &m_points[neighbour] : nullptr;
}

void Spline::SetControlPoint(int index, Vector3 point) {
    MoveControlPoint(index, m_isInWorldSpace ? GetTransform().InverseTransformPoint(point) : point);
}

void Spline::MoveControlPoint(int index, Vector3 local) {
    // The checked access comes before any change, so a bad index throws with the points untouched.
    const Vector3 delta = local - m_points.at(index);
    if (index % 3 == 0) {
        // The handles move by the same amount as their anchor, which keeps the tangents as they
        // were.
        for (Vector3* handle : {Neighbour(index, -1), Neighbour(index, 1)}) {
            if (handle) {
                *handle += delta;
            }
        }
        if (m_loop && (index == 0 || index == ControlPointCount() - 1)) {
            m_points.front() = local;
            m_points.back() = local;
        }
    }
    m_points[index] = local;
    EnforceMode(index);
}

void Spline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int anchor = AnchorOf(index);
    m_modes.at(anchor) = mode;
    // Both ends of a loop are one anchor and must agree on the mode.
    if (m_loop && (anchor == 0 || anchor == CurveCount())) {
        m_modes.front() = mode;
        m_modes.back() = mode;
    }
    EnforceMode(index);
}

void Spline::EnforceMode(int index) {
    const BezierControlPointMode mode = GetControlPointMode(index);
    const int anchor = AnchorOf(index) * 3;
    // The handle that was just moved stays and the other one follows: for index 4 the anchor is 3,
    // point 4 is fixed and point 2 is adjusted. An anchor itself counts with the handle before it.
    const int fixedSide = index <= anchor ? -1 : 1;
    const Vector3* fixed = Neighbour(anchor, fixedSide);
    Vector3* enforced = Neighbour(anchor, -fixedSide);
    if (mode == BezierControlPointMode::Free || !fixed || !enforced) {
        return;
    }
    const Vector3 middle = m_points[anchor];
    const Vector3 tangent = middle - *fixed;
    // Aligned copies only the direction, Mirrored the length as well. On one axis, with the anchor
    // at 0, the fixed handle at -2 and the other at 5, Aligned leaves that one at 5 and Mirrored
    // puts it at 2.
    const bool keepsLength = mode == BezierControlPointMode::Aligned;
    *enforced = middle + (keepsLength ? Normalised(tangent) * glm::distance(middle, *enforced) : tangent);
}

void Spline::AddPointAtIndex(int point) {
    if (point <= 0 || point > CurveCount()) {
        return;
    }
    const int index = point * 3;
    const Vector3 middle = (m_points[index] + m_points[index - 3]) / 2.0f;
    const Vector3 reach(1, 0, 0);
    // Goes between the two handles of the curve being split, so the old ones stay with their own
    // anchors. For point 1 the new anchor becomes index 3, with its handles at 2 and 4.
    m_points.insert(m_points.begin() + index - 1, {middle - reach, middle, middle + reach});
    m_modes.push_back(m_modes.back());
    EnforceMode(ControlPointCount() - 4);
    SetLoop(m_loop);
}

// Finds the curve in which the share t of the length falls, then goes along it in proportion. With
// shares of 0.25 and 0.75, t = 0.5 lies a third into the second curve, which gives 1.333 / 2 =
// 0.667.
float Spline::Undistribute(float t) const {
    float before = 0;
    for (std::size_t curve = 0; curve < m_segmentDistribution.size(); ++curve) {
        const float share = m_segmentDistribution[curve];
        if (before + share >= t) {
            const float along = static_cast<float>(curve) + Ratio(t - before, share);
            return along / static_cast<float>(m_segmentDistribution.size());
        }
        before += share;
    }
    // Rounding can leave the sum of the shares just below t, which then means the end.
    return m_segmentDistribution.empty() ? t : 1;
}

// Needs at least one curve. The pointer is into the points and lasts until they are next resized.
std::pair<const Vector3*, float> Spline::Locate(float t) const {
    const float along = Clamp01(t) * static_cast<float>(CurveCount());
    // At t = 1 the product equals the number of curves, so the limit picks the last curve with a
    // parameter of 1.
    const int curve = std::min(TruncateToInt(along), CurveCount() - 1);
    return {&m_points[static_cast<std::size_t>(curve) * 3], along - static_cast<float>(curve)};
}

Vector3 Spline::GetPointInternal(float t, bool distributedEvaluation) const {
    if (CurveCount() == 0) {
        return m_points.empty() ? Vector3(0) : m_points.front();
    }
    // The end bypasses the table so that it falls exactly on the last point.
    const auto [p, along] = Locate(distributedEvaluation && t < 1 ? Undistribute(t) : t);
    return GetPoint(p[0], p[1], p[2], p[3], along);
}

Vector3 Spline::GetVelocity(float t) const {
    if (CurveCount() == 0) {
        return Vector3(0);
    }
    const auto [p, along] = Locate(t);
    // The derivative is by the parameter of that one curve, so it does not grow with the number of
    // curves.
    return GetFirstDerivative(p[0], p[1], p[2], p[3], along) - GetTransform().LocalPosition();
}

// Adds up straight pieces between samples. The two ends may come in either order.
float Spline::GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const {
    const float start = Clamp01(std::min(startNormalizedT, endNormalizedT));
    const float end = Clamp01(std::max(startNormalizedT, endNormalizedT));
    float length = 0;
    Vector3 last = GetPointInternal(start, false);
    // By share of the stretch, because a step along a very short one could be too small to move t at all.
    for (float share = 0; share < 1;) {
        share += StepFor(accuracy);
        const Vector3 point = GetPointInternal(Lerp(start, end, share), false);
        length += glm::distance(std::exchange(last, point), point);
    }
    return length;
}

// The position must be in the space that GetPoint returns. Of equally near samples the first wins.
Vector3 Spline::FindClosestPoint(Vector3 worldPos, float& normalizedT, float accuracy) const {
    normalizedT = -1;
    Vector3 closest(0);
    float least = std::numeric_limits<float>::infinity();
    for (float t = 0; t < 1; t += StepFor(accuracy)) {
        const Vector3 point = GetPoint(t);
        if (const float distance = MathHelper::SquaredDistance(worldPos, point); distance < least) {
            least = distance;
            closest = point;
            normalizedT = t;
        }
    }
    return closest;
}

Vector3 Spline::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vector3 Spline::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

// The weights add up to 1, at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 0 and 1 only an end point
// counts, so neighbouring curves meet.
Vector3 Spline::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The derivative of a cubic is three times the quadratic curve through the differences of its
// points. For the points set by Reset it is (3, 0, 0) throughout.
Vector3 Spline::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

} // namespace LmGameplay
