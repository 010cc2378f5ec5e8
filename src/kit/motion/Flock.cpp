/*
 * Steers a flock by setting the velocity of its members at every update. An agent asks the
 * singleton manager for the leader's velocity, a pull towards the leader and a push away from the
 * neighbours, then weighs them, adds them and cuts the sum to the speed limit. An agent has to be
 * registered before others can find it or are pushed away by it. Without a leader only the push
 * remains.
 */
#include "kit/motion/Flock.h"

#include "engine/runtime/Random.h"
#include "kit/maths/MathHelper.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<FlockAgent> FLOCK_AGENT("LmGameplay.FlockAgent");
const Registration<FlockManager> FLOCK_MANAGER("LmGameplay.FlockManager");

constexpr float RANGES_OF_REPULSION = 10;
constexpr float REPULSION_WHEN_NOT_FOLLOWING = 0.05f;

Vector3 GroundOffset(const Component& from, const Component& to) {
    return (to.GetTransform().Position() - from.GetTransform().Position()) * Vector3(1, 0, 1);
}

} // namespace

void FlockAgent::OnStart() {
    m_personalSpaceWeighting = Lerp(0.8f, 1.25f, Random::Value());
}

void FlockAgent::OnUpdate() {
    if (m_canMove) {
        m_lastKnownVelocity =
            MathHelper::LimitMagnitude(CalculateFlockVelocity(), FlockManager::Instance()->MaxVelocity());
    }
    // A halted agent is set to zero at every update, while the stored velocity stays as it was
    // when the agent could last move.
    m_rigidbody->SetVelocity(m_canMove ? m_lastKnownVelocity : Vector3(0));
}

Vector3 FlockAgent::CalculateFlockVelocity() const {
    const FlockManager& flock = *FlockManager::Instance();
    const bool follows = m_followMode == FollowMode::NORMAL;
    const Vector3 attraction = follows ? flock.Attraction(*this) : Vector3(0);
    // Not following drops the pull and cuts the push to a twentieth, so a weighting of 2 becomes
    // 0.1. The leader's velocity is still matched.
    const float repulsionWeighting = flock.m_repulsionWeighting * (follows ? 1 : REPULSION_WHEN_NOT_FOLLOWING);
    return flock.GetLeaderVelocity() * flock.m_velocityMatchWeighting + attraction * flock.m_attractionWeighting +
           flock.CumulativeRepulsiveForce(*this) * repulsionWeighting * m_personalSpaceWeighting;
}

void FlockManager::Describe(Fields<FlockManager>& fields) {
    fields.Add("repulsiveRange", &FlockManager::m_repulsiveRange)
        .Add("minAttractionRange", &FlockManager::m_minAttractionRange)
        .Add("maxAttractionRange", &FlockManager::m_maxAttractionRange)
        .Add("repulsionWeighting", &FlockManager::m_repulsionWeighting)
        .Add("velocityMatchWeighting", &FlockManager::m_velocityMatchWeighting)
        .Add("attractionWeighting", &FlockManager::m_attractionWeighting)
        .Add("maxVelocity", &FlockManager::m_maxVelocity);
}

int FlockManager::RegisterFlockAgent(FlockAgent& agent) {
    // Ids start at 1, and clearing the list does not reset the counter. Registering an agent twice
    // would enter it twice and double its push.
    agent.SetId(++m_lastId);
    m_flockAgentPawns.emplace_back(&agent);
    return SizeOfFlock();
}

Vector3 FlockManager::Attraction(const FlockAgent& agent) const {
    const Vector3 offset = m_leader ? GroundOffset(agent, *m_leader) : Vector3(0);
    // At the default ranges the pull is 0 up to 2 units from the leader, 0.5 at 5 units, and 1
    // from 8 units on.
    return Normalised(offset) *
           MathHelper::KeyInterpolate(glm::length(offset), m_minAttractionRange, m_maxAttractionRange, 0, 1);
}

Vector3 FlockManager::CumulativeRepulsiveForce(const FlockAgent& fromAgent) const {
    Vector3 force(0);
    for (const Ref<FlockAgent>& other : m_flockAgentPawns) {
        // The agent itself is at no distance, and so pushes nothing.
        const Vector3 offset = other ? GroundOffset(fromAgent, *other) : Vector3(0);
        // With a repulsive range of 1.5, neighbours count below 15 units. The push weakens with
        // distance: 0.5 at 3 units, and about 0.1 just inside the cutoff.
        if (const float distance = glm::length(offset); distance < m_repulsiveRange * RANGES_OF_REPULSION) {
            force -= RepulsiveForce(distance) * Normalised(offset);
        }
    }
    return force;
}

Ref<FlockAgent> FlockManager::GetClosestAgent(const FlockAgent& fromAgent) const {
    const auto anyone = [](const FlockAgent&) { return true; };
    return GetClosestAgentThatCanDoSomething(fromAgent, anyone, std::numeric_limits<float>::max());
}

Ref<FlockAgent> FlockManager::GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                                const CanAgentDoSomething& predicate,
                                                                float limit) const {
    Ref<FlockAgent> closest;
    for (const Ref<FlockAgent>& other : m_flockAgentPawns) {
        if (!other || other.Get() == &fromAgent || !predicate(*other)) {
            continue;
        }
        const Vector3 offset = GroundOffset(fromAgent, *other);
        if (const float squaredDistance = glm::dot(offset, offset); squaredDistance < limit) {
            // The limit shrinks to the best squared distance so far, so a later agent has to be
            // strictly nearer, and a tie keeps the one registered first.
            limit = squaredDistance;
            closest = other;
        }
    }
    return closest;
}

} // namespace LmGameplay
