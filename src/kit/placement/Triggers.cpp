/*
 * Registers three components under their names and describes `events`, the one field of each of
 * the two trigger components, whose enter handlers make those calls with the entering collider's
 * object.
 */
#include "kit/placement/Triggers.h"

namespace LmGameplay {

namespace {

const Engine::Registration<ExecuteOnTrigger> EXECUTE_ON_TRIGGER("LmGameplay.ExecuteOnTrigger");
const Engine::Registration<ExecuteOnTrigger2D> EXECUTE_ON_TRIGGER_2D("LmGameplay.ExecuteOnTrigger2D");
const Engine::Registration<MatchBoxCollider> MATCH_BOX_COLLIDER("LmGameplay.MatchBoxCollider");

} // namespace

void ExecuteOnTrigger::Describe(Engine::Fields<ExecuteOnTrigger>& fields) {
    fields.Add("events", &ExecuteOnTrigger::m_events);
}

void ExecuteOnTrigger2D::Describe(Engine::Fields<ExecuteOnTrigger2D>& fields) {
    fields.Add("events", &ExecuteOnTrigger2D::m_events);
}

} // namespace LmGameplay
