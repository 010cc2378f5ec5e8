/*
 * Small independent components: fitting a canvas to the safe area, a spinner for pending requests,
 * a pause of scaled time, following a world object and passing on events. They share no state with
 * each other, but the PauseTimeScale instances share one count. The engine's callbacks or calls
 * from other code drive them.
 */
#include "core/ui/SmallComponents.h"

#include "core/ui/CanvasPositioningExtensions.h"
#include "core/ui/ScreenManager.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"

namespace {

const Engine::Registration<LumoraCanvas> LUMORA_CANVAS("LmCore.UI.LumoraCanvas");
const Engine::Registration<LoadingSpinnerWidget> LOADING_SPINNER_WIDGET("LmCore.UI.LoadingSpinnerWidget");
const Engine::Registration<PauseTimeScale> PAUSE_TIME_SCALE("PauseTimeScale");
const Engine::Registration<NonDrawingGraphic> NON_DRAWING_GRAPHIC("NonDrawingGraphic");
const Engine::Registration<UIFollowWorldSpaceObject> UI_FOLLOW_WORLD_SPACE_OBJECT("UIFollowWorldSpaceObject");
const Engine::Registration<EventPropagator> EVENT_PROPAGATOR("EventPropagator");

} // namespace

void LumoraCanvas::Describe(Engine::Fields<LumoraCanvas>& fields) {
    fields.Add("canvas", &LumoraCanvas::m_canvas)
        .Add("backgroundImage", &LumoraCanvas::m_backgroundImage)
        .Add("bgSprite", &LumoraCanvas::m_bgSprite)
        .Add("useTopSafeArea", &LumoraCanvas::m_useTopSafeArea)
        .Add("useBottomSafeArea", &LumoraCanvas::m_useBottomSafeArea);
}

void LumoraCanvas::OnCreate() {
    if (m_backgroundImage && m_bgSprite) {
        m_backgroundImage->SetSprite(m_bgSprite);
    } else {
        Engine::SetActive(m_backgroundImage, false);
    }
}

void LumoraCanvas::OnStart() {
    if (!m_canvas) {
        return;
    }
    Engine::RectTransform& rect = m_canvas->GetRect();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});

    // An edge that is 0 or not a number is one that the platform does not know.
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    const float screenHeight = Engine::Screen::Size().y;
    // Converts pixels to canvas units; read before the offsets change, as they alter the height. A
    // canvas 1000 units high on 2000 pixels gives 0.5, so a bottom edge at 100 pixels becomes an
    // offset of 50, and a top edge at 1900 becomes (1900 - 2000) * 0.5 = -50.
    const float unitsPerPixel = Engine::Ratio(rect.Size().y, screenHeight);
    if (m_useBottomSafeArea && safeArea.Min().y > 0) {
        rect.SetOffsetMin({0, safeArea.Min().y * unitsPerPixel});
    }
    if (m_useTopSafeArea && safeArea.Max().y > 0 && safeArea.Max().y < screenHeight) {
        rect.SetOffsetMax({0, (safeArea.Max().y - screenHeight) * unitsPerPixel});
    }
}

void LoadingSpinnerWidget::Describe(Engine::Fields<LoadingSpinnerWidget>& fields) {
    fields.Add("turnOnObjects", &LoadingSpinnerWidget::m_turnOnObjects);
}

void LoadingSpinnerWidget::SetPendingRequests(int count) {
    // Stored before any object is switched, because SetActive below can create the widget, whose
    // OnCreate reads it back. The clamp keeps a surplus RemoveRequest from counting: -1 becomes 0,
    // so the next AddRequest gives 1 and shows the widget.
    m_numPendingRequests = std::max(count, 0);
    for (const auto& object : m_turnOnObjects) {
        Engine::SetActive(object, count > 0);
    }
    Object().SetActive(count > 0);
}

void PauseTimeScale::OnCreate() {
    ++*s_pauseCount;
    Engine::Time::SetScale(0);
}

void PauseTimeScale::OnDestroy() {
    // With two pauses the first to go leaves 1 and time stays still; the second gives 0 and sets
    // the scale to 1, whatever it was before the pause.
    if (--*s_pauseCount <= 0) {
        Engine::Time::SetScale(1);
    }
}

void UIFollowWorldSpaceObject::Describe(Engine::Fields<UIFollowWorldSpaceObject>& fields) {
    fields.Add("followTarget", &UIFollowWorldSpaceObject::m_followTarget)
        .Add("canvas", &UIFollowWorldSpaceObject::m_canvas)
        .Add("follow", &UIFollowWorldSpaceObject::m_follow)
        .Add("offset", &UIFollowWorldSpaceObject::m_offset);
}

void UIFollowWorldSpaceObject::OnStart() {
    if (!m_canvas) {
        m_canvas = LmUserInterface::ScreenManager::Instance()->GetCanvas();
    }
    // Places the object now, without waiting for the first OnUpdate.
    Follow();
}

void UIFollowWorldSpaceObject::Follow() {
    // Without a target or canvas, or with following off, the object is left where it is.
    if (m_followTarget && m_canvas && m_follow) {
        const Engine::Vector3 position =
            CanvasPositioningExtensions::WorldToCanvasPosition(*m_canvas, m_followTarget->Position());
        GetTransform().SetLocalPosition(position + Engine::Vector3(m_offset, 0));
    }
}

void EventPropagator::Describe(Engine::Fields<EventPropagator>& fields) {
    fields.Add("event", &EventPropagator::m_event).Operation("PropagateEvent", &EventPropagator::PropagateEvent);
}
