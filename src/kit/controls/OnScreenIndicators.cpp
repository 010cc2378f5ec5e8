/*
 * Follows a list of targets and places a marker for each inside a rectangle. AddTarget and
 * RemoveTarget edit the list of the current instance, and OnLateUpdate passes each entry to Track,
 * which chooses whether the marker shows, runs the callbacks and hands the position to Place.
 * Targets out of view may first go through Project, which looks ahead along their forward
 * direction. The entries are shared pointers, so a removal during the pass is seen by the copy
 * being walked.
 */
#include "kit/controls/OnScreenIndicators.h"

#include "engine/runtime/Application.h"
#include "kit/maths/MathHelper.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<OnScreenIndicators> ON_SCREEN_INDICATORS("OnScreenIndicators");

bool IsInView(const Camera& camera, Vector3 position) {
    const Vector3 point = camera.WorldToViewportPoint(position);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

} // namespace

void OnScreenIndicators::Describe(Fields<OnScreenIndicators>& fields) {
    fields.Add("indicatorModel", &OnScreenIndicators::m_indicatorModel)
        .Add("rotate", &OnScreenIndicators::m_rotate)
        .Add("forceShowOnScreen", &OnScreenIndicators::m_forceShowOnScreen)
        .Add("clearOnScreenExit", &OnScreenIndicators::m_clearOnScreenExit)
        .Add("projectDirection", &OnScreenIndicators::m_projectDirection)
        .Add("scaleWithDistance", &OnScreenIndicators::m_scaleWithDistance)
        .Add("edgeBuffer", &OnScreenIndicators::m_edgeBuffer)
        .Add("projectionStep", &OnScreenIndicators::m_projectionStep)
        .Add("maxScale", &OnScreenIndicators::m_maxScale)
        .Add("minScale", &OnScreenIndicators::m_minScale);
}

void OnScreenIndicators::AddTarget(const Ref<SceneObject>& target, Action enterScreenCallback,
                                   Action exitScreenCallback) {
    const Ref<OnScreenIndicators> self = s_currentInstance;
    if (!self) {
        return;
    }
    // Without a model the entry has no indicator, but Track still runs its callbacks.
    const Ref<SceneObject> indicator =
        self->m_indicatorModel ? self->m_indicatorModel->Instantiate(&self->Object()) : nullptr;
    self->m_targetData.push_back(std::make_shared<TargetData>(
        TargetData{target, indicator, std::move(enterScreenCallback), std::move(exitScreenCallback)}));
}

void OnScreenIndicators::RemoveTarget(const Ref<SceneObject>& target) {
    if (!s_currentInstance) {
        return;
    }
    // The target is emptied before the entry is erased, because OnLateUpdate may still hold that
    // entry in its copy and must find it without a target. A target added twice loses one entry a
    // call.
    auto& targets = s_currentInstance->m_targetData;
    const auto entry = std::ranges::find(targets, target, &TargetData::target);
    if (entry == targets.end()) {
        return;
    }
    (*entry)->target = nullptr;
    if ((*entry)->indicator) {
        (*entry)->indicator->Destroy();
    }
    targets.erase(entry);
}

void OnScreenIndicators::OnCreate() {
    // Measured once, here. On a screen of 1080 by 1920 the diagonal is about 2203, so a marker
    // moves at most about 11 units a frame.
    m_moveSpeedScaled = glm::length(Screen::Size()) * MOVE_SPEED;
    s_currentInstance = this;
}

void OnScreenIndicators::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    // Over a copy, because a callback may add and remove targets.
    for (const std::shared_ptr<TargetData>& data : std::vector(m_targetData)) {
        // While the indicators are hidden Track does not run, so no callback runs either.
        if (*s_showing && data->target) {
            Track(*data, *camera);
        } else {
            SetActive(data->indicator, false);
        }
    }
}

void OnScreenIndicators::Track(TargetData& data, const Camera& camera) {
    Vector3 position = data.target->GetTransform().Position();
    bool isShown = false;
    if (IsInView(camera, position)) {
        // Forgets the old projection, so that a new one is sought when the target next leaves the
        // view.
        data.projectedPosition.reset();
        data.onceOnScreen = true;
        m_wasOnScreen = true;
        CallOnce(data.enterScreenCallback);
        isShown = m_forceShowOnScreen || m_clearOnScreenExit;
    } else {
        if (m_projectDirection) {
            position = Project(data, camera);
        }
        if (data.onceOnScreen) {
            CallOnce(data.exitScreenCallback);
        }
        // With m_clearOnScreenExit the marker shows until the target has been in view and left
        // again. Without it, the marker shows whenever the target is out of view.
        isShown = !m_clearOnScreenExit || !data.onceOnScreen;
    }
    if (isShown && data.indicator) {
        Place(data.indicator->GetTransform(), camera.WorldToViewportPoint(position));
        // The jump is used up by the marker just placed, and later ones glide again.
        m_wasOnScreen = false;
    }
    SetActive(data.indicator, isShown);
}

Vector3 OnScreenIndicators::Project(TargetData& data, const Camera& camera) const {
    const Transform& target = data.target->GetTransform();
    const Vector3 stride = target.Forward() * m_projectionStep;
    Vector3 point = target.Position();
    // A point found earlier ends the loop at once and stays the answer until the target comes into
    // view. Otherwise up to 999 points are tested, and the last step only gives the fallback, 1000
    // strides ahead.
    for (int step = 1; step <= MAX_ITERATIONS && !data.projectedPosition; ++step) {
        point += stride;
        if (step < MAX_ITERATIONS && IsInView(camera, point)) {
            data.projectedPosition = point;
        }
    }
    return data.projectedPosition.value_or(point);
}

void OnScreenIndicators::Place(Transform& indicator, Vector2 viewportPoint) const {
    const auto approach = [this](Vector3 from, Vector3 to, float speed) {
        return m_wasOnScreen ? to : MathHelper::MoveTowards(from, to, speed);
    };
    const Ref<SceneObject> parent = Object().Parent();
    const Vector2 size = parent->GetComponent<RectTransform>()->Size();
    // Clamps in a space that starts at a corner, then moves the origin to the centre. For a size
    // of 1000 by 2000 and a buffer of 50, the point (1.2, 0.5) becomes (1200, 1000), then (950,
    // 1000), then (450, 0).
    const Vector2 place = glm::clamp(viewportPoint * size, Vector2(m_edgeBuffer), size - m_edgeBuffer) - size / 2.0f;
    indicator.SetLocalPosition(approach(indicator.LocalPosition(), {place, 0}, m_moveSpeedScaled));
    if (m_rotate) {
        // Zero degrees points up and angles grow anticlockwise, so a marker at (450, 0) gets -90.
        indicator.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-place.x, place.y))});
    }
    if (m_scaleWithDistance) {
        const float distance = glm::length(viewportPoint - 0.5f);
        // The further the target, the smaller the marker. With scales from 1 to 2, a distance of
        // 0.75 gives 1.5 and a scale of 1.5, while up to 0.5 the scale stays at 2 and from 1 on it
        // is 1.
        const float shrink = Clamp((m_maxScale - m_minScale) * distance * DOUBLE_SCREEN_SIZE, m_minScale, m_maxScale);
        indicator.SetLocalScale(
            approach(indicator.LocalScale(), Vector3(m_maxScale - shrink + m_minScale), SCALE_SPEED));
    }
}

} // namespace LmGameplay
