#pragma once

#include "core/behaviours/BaseBehaviour.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Call.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class Canvas;
class Image;
class Sprite;
} // namespace Engine

/// Fits a canvas that lies inside another to the top and bottom of the screen's safe area.
class LumoraCanvas final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LumoraCanvas>& fields);

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::Image> m_backgroundImage;
    Engine::Asset<Engine::Sprite> m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;
};

/// Shows itself and some other objects while any request is pending.
class LoadingSpinnerWidget final : public BaseBehaviour {
public:
    static void Describe(Engine::Fields<LoadingSpinnerWidget>& fields);

    void AddRequest() { SetPendingRequests(m_numPendingRequests + 1); }
    void RemoveRequest() { SetPendingRequests(m_numPendingRequests - 1); }
    void Clear() { SetPendingRequests(0); }

private:
    /// In a template that starts switched off, it is the first request that creates the widget.
    void OnCreate() override { SetPendingRequests(m_numPendingRequests); }
    void SetPendingRequests(int count);

    std::vector<Engine::Ref<Engine::SceneObject>> m_turnOnObjects;
    int m_numPendingRequests = 0;
};

/// Scaled time stands still while any of these exists.
class PauseTimeScale final : public Engine::Component {
private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Engine::RunStatic<int> s_pauseCount;
};

/// Takes the pointer without drawing anything.
class NonDrawingGraphic final : public Engine::Graphic {
public:
    NonDrawingGraphic() { SetBlocksPointer(true); }

    void Draw(Engine::Painter& /*painter*/, const Engine::Rect& /*rect*/) override {}
};

/// Keeps its object, on a canvas, over an object of the world.
class UIFollowWorldSpaceObject final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIFollowWorldSpaceObject>& fields);

    /// Without one it takes that of LmUserInterface::ScreenManager when it starts.
    void SetCanvas(Engine::Ref<Engine::Canvas> canvas) { m_canvas = std::move(canvas); }
    void SetTarget(Engine::Ref<Engine::Transform> target) { m_followTarget = std::move(target); }

private:
    void OnStart() override;
    void OnUpdate() override { Follow(); }
    void Follow();

    Engine::Ref<Engine::Transform> m_followTarget;
    Engine::Ref<Engine::Canvas> m_canvas;
    bool m_follow = true;
    Engine::Vector2 m_offset{0};
};

/// Passes an animation event's name on to the operations of its `event`.
class EventPropagator final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EventPropagator>& fields);

    void PropagateEvent(const std::string& eventName) { m_event(eventName); }

private:
    Engine::Call m_event;
};
