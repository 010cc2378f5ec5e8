#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/physics/Physics.h"

namespace LmGameplay {

/// A member of the flock. Each frame it sets its rigid body's velocity so as to keep pace with the leader, close in on
/// it, and keep clear of the others.
class FlockAgent final : public Engine::Component {
public:
    enum class FollowMode { NORMAL, DONT_MOVE_TOWARDS_LEADER };

    int Id() const { return m_idNumber; }
    void SetId(int id) { m_idNumber = id; }
    void SetCanMove(bool canMove) { m_canMove = canMove; }
    void SetFollowMode(FollowMode mode) { m_followMode = mode; }

    /// The last velocity that it was free to take.
    Engine::Vector3 LastKnownVelocity() const { return m_lastKnownVelocity; }

    /// Before the speed limit.
    Engine::Vector3 CalculateFlockVelocity() const;

private:
    void OnCreate() override { m_rigidbody = GetComponent<Engine::Rigidbody>(); }
    void OnStart() override;
    void OnUpdate() override;

    float m_personalSpaceWeighting = 1;
    bool m_canMove = true;
    Engine::Vector3 m_lastKnownVelocity{0};
    int m_idNumber = 0;
    Engine::Ref<Engine::Rigidbody> m_rigidbody;
    FollowMode m_followMode = FollowMode::NORMAL;
};

/// Holds a flock's tuning, leader and members. Distances are measured on the ground, and destroyed members are skipped.
class FlockManager final : public MonoSingleton<FlockManager> {
public:
    using CanAgentDoSomething = std::function<bool(const FlockAgent&)>;

    static void Describe(Engine::Fields<FlockManager>& fields);

    float MaxVelocity() const { return m_maxVelocity; }

    void RegisterLeader(const Engine::Ref<Engine::Rigidbody>& body) { m_leader = body; }
    const Engine::Ref<Engine::Rigidbody>& GetLeader() const { return m_leader; }
    Engine::Vector3 GetLeaderVelocity() const { return m_leader ? m_leader->Velocity() : Engine::Vector3(0); }

    /// Gives the agent an id that no other has had, and returns the size of the flock.
    int RegisterFlockAgent(FlockAgent& agent);
    void ClearAgentList() { m_flockAgentPawns.clear(); }

    /// Destroyed members count until the list is cleared.
    int SizeOfFlock() const { return static_cast<int>(m_flockAgentPawns.size()); }

    float RepulsiveForce(float distance) const { return Engine::Ratio(m_repulsiveRange, distance); }
    Engine::Vector3 CumulativeRepulsiveForce(const FlockAgent& fromAgent) const;

    Engine::Ref<FlockAgent> GetClosestAgent(const FlockAgent& fromAgent) const;

    /// `limit` is the square of the search radius.
    Engine::Ref<FlockAgent> GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                              const CanAgentDoSomething& predicate, float limit) const;

private:
    friend class FlockAgent;

    Engine::Vector3 Attraction(const FlockAgent& agent) const;

    float m_repulsiveRange = 1.5f; ///< Neighbours count within ten times this.
    float m_minAttractionRange = 2;
    float m_maxAttractionRange = 8;
    float m_repulsionWeighting = 2;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10;
    Engine::Ref<Engine::Rigidbody> m_leader;
    std::vector<Engine::Ref<FlockAgent>> m_flockAgentPawns;
    int m_lastId = 0;
};

} // namespace LmGameplay
