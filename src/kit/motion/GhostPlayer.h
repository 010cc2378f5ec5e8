#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "kit/motion/GhostData.h"

namespace LmGameplay {

/// The object that a ghost is replayed on. The metadata that it is handed is good for the length of the call.
class IGhostPlayerInterface {
public:
    using Metadata = std::span<const GhostData::Metadata>;

    virtual void SetRecordData(Engine::Vector3 position, const Engine::Quaternion& rotation, Metadata metadata) = 0;
    virtual void TriggerEvent(int eventNumber, Metadata metadata) = 0;
    virtual void Finish() = 0;

    /// The replay waits while this is false.
    virtual bool IsMoving() const = 0;

    /// The speed of the replay, when rubber-banding is on.
    virtual float RubberbandingValue() const = 0;

protected:
    virtual ~IGhostPlayerInterface() = default;
};

/// Replays a ghost through its controller, drifting from where its object stood onto the recorded path.
class GhostPlayer final : public Engine::Component {
public:
    /// Starts every replay over, from where its object stands now.
    static inline Engine::Event<> GhostReset;
    static void SendGhostResetEvent() { GhostReset.Raise(); }

    static void Describe(Engine::Fields<GhostPlayer>& fields);

    void RegisterAiController(const Engine::Ref<IGhostPlayerInterface>& controller) { m_aiController = controller; }

    /// From the ghost's beginning.
    void StartPlayback(std::shared_ptr<const GhostData> ghostData);

    void SetSpeedModifier(float modifier) { m_topSpeedModifier = modifier; }

    /// Events that have been triggered are not triggered again.
    void Rewind(float seconds) { m_time = std::max(0.0f, m_time - seconds); }

    /// The seconds that it takes to reach the recorded path.
    float LerpTime() const { return m_lerpTime; }

private:
    void OnCreate() override { GhostReset.Subscribe(this, &GhostPlayer::Restart); }
    void OnStart() override { Restart(); }
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    void Restart();
    void Step();

    /// Returns the metadata of the last frame that was new.
    IGhostPlayerInterface::Metadata TriggerEventsUpTo(const GhostData& ghost, int frame);

    Engine::Ref<IGhostPlayerInterface> m_aiController;
    std::shared_ptr<const GhostData> m_ghostData;
    Engine::Vector3 m_initialPos{0};
    float m_time = 0;
    int m_lastFrame = 0;
    float m_topSpeedModifier = 1;
    float m_lerpTime = 3;
    bool m_fixedUpdate = true;
    bool m_doRubberBanding = false;
};

} // namespace LmGameplay
