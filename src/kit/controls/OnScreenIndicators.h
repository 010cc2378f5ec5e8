#pragma once

#include "engine/base/RunStatic.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"

namespace LmGameplay {

/// Keeps a marker at the edge of its parent's rectangle for each target that the main camera does not see. The static
/// operations reach the component that was created last, and do nothing without one.
class OnScreenIndicators final : public Engine::Component {
public:
    static constexpr int MAX_ITERATIONS = 1000;
    static constexpr float SCALE_SPEED = 0.05f;
    static constexpr float MOVE_SPEED = 0.005f; ///< Screen diagonals a frame.
    static constexpr float DOUBLE_SCREEN_SIZE = 2;

    static void Describe(Engine::Fields<OnScreenIndicators>& fields);

    /// Each callback runs at most once: when the target first comes into view, and when it first leaves it again.
    static void AddTarget(const Engine::Ref<Engine::SceneObject>& target, Engine::Action enterScreenCallback = {},
                          Engine::Action exitScreenCallback = {});
    static void RemoveTarget(const Engine::Ref<Engine::SceneObject>& target);

    static void Show() { *s_showing = true; }
    static void Hide() { *s_showing = false; }

private:
    struct TargetData {
        Engine::Ref<Engine::SceneObject> target;
        Engine::Ref<Engine::SceneObject> indicator;
        Engine::Action enterScreenCallback;
        Engine::Action exitScreenCallback;
        std::optional<Engine::Vector3> projectedPosition;
        bool onceOnScreen = false;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    void Track(TargetData& data, const Engine::Camera& camera);

    /// Where the target's way ahead enters the view or, when it does not, as far along as was looked.
    Engine::Vector3 Project(TargetData& data, const Engine::Camera& camera) const;

    void Place(Engine::Transform& indicator, Engine::Vector2 viewportPoint) const;

    static inline Engine::RunStatic<bool> s_showing{true};
    static inline Engine::Ref<OnScreenIndicators> s_currentInstance;

    Engine::Asset<Engine::Template> m_indicatorModel;
    bool m_rotate = false;
    bool m_forceShowOnScreen = false;
    bool m_clearOnScreenExit = false;
    bool m_projectDirection = false;
    bool m_scaleWithDistance = false;
    float m_edgeBuffer = 50;
    float m_projectionStep = 1;
    float m_maxScale = 2;
    float m_minScale = 1;
    float m_moveSpeedScaled = 0;
    bool m_wasOnScreen = false; ///< Set by any target in view. It makes the next indicator jump, whoever's that is.
    std::vector<std::shared_ptr<TargetData>> m_targetData;
};

} // namespace LmGameplay
