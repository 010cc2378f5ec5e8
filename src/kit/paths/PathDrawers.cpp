/*
 * Draws paths as line renderers created under the drawer's own object. The shared base makes the
 * line, from a template if there is one, and the two drawers supply its points. The spline drawer
 * samples a curve and can repeat this at every fixed update, while the pattern drawer sets its
 * straight lines once at the start.
 */
#include "kit/paths/PathDrawers.h"

#include "engine/base/Log.h"
#include "kit/paths/Pattern.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<SplineDrawer> SPLINE_DRAWER("LmGameplay.SplineDrawer");
const Registration<PatternDrawer> PATTERN_DRAWER("LmGameplay.PatternDrawer");

} // namespace

void PathDrawer::Describe(Fields<PathDrawer>& fields) {
    fields.Add("lineMat", &PathDrawer::m_lineMat).Add("lineCurve", &PathDrawer::m_lineCurve);
}

Ref<LineRenderer> PathDrawer::CreateLine(const Asset<Template>& model) const {
    // A template brings its own look, so the material and width curve apply only to a line built
    // from nothing.
    if (model) {
        return model->Instantiate<LineRenderer>(&Object());
    }
    Ref<LineRenderer> line = SceneObject::Create("LineRender", &Object())->AddComponent<LineRenderer>();
    line->SetMaterial(m_lineMat);
    // Without a curve the new line keeps the width it was created with.
    if (!m_lineCurve.IsEmpty()) {
        line->SetWidth(1);
        line->SetWidthCurve(m_lineCurve);
    }
    return line;
}

void SplineDrawer::Describe(Fields<SplineDrawer>& fields) {
    fields.Inherit<PathDrawer>()
        .Add("updateInRealtime", &SplineDrawer::m_updateInRealtime)
        .Add("spline", &SplineDrawer::m_spline)
        .Add("lineRenderPrefab", &SplineDrawer::m_lineRenderPrefab)
        .Add("accuracy", &SplineDrawer::m_accuracy);
}

void SplineDrawer::OnStart() {
    if (!m_spline) {
        Log::Error("Spline is null ({})", Object().Name());
        // No line is made here, so later calls to Fill return early.
        return;
    }
    m_lr = CreateLine(m_lineRenderPrefab);
    Fill();
}

void SplineDrawer::OnFixedUpdate() {
    if (m_updateInRealtime) {
        Fill();
    }
}

void SplineDrawer::Fill() const {
    if (!m_spline || !m_lr) {
        return;
    }
    std::vector<Vector3> points;
    // Both ends are included: an accuracy of 10 gives 11 points, at 0, 0.1 and so on up to 1. An
    // accuracy of 0 gives a single point.
    for (int i = 0; static_cast<float>(i) <= m_accuracy; ++i) {
        points.push_back(m_spline->GetPoint(Ratio(static_cast<float>(i), m_accuracy)));
    }
    m_lr->SetPoints(std::move(points));
}

void PatternDrawer::Describe(Fields<PatternDrawer>& fields) {
    fields.Inherit<PathDrawer>().Add("lineRenderTemplate", &PatternDrawer::m_lineRenderTemplate);
}

void PatternDrawer::OnStart() {
    for (const Ref<PatternMovement>& movement : PatternMovement::AllOn(Object())) {
        // Only movements of position have two places to join. An object with several of them gets
        // a line for each.
        if (movement->PatternType() != PatternMovement::TYPE::POSITION) {
            continue;
        }
        if (const Ref<LineRenderer> line = CreateLine(m_lineRenderTemplate)) {
            line->SetPoints({movement->Initial(), movement->End()});
        }
    }
}

} // namespace LmGameplay
