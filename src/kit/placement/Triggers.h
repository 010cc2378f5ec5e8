#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Call.h"

namespace LmGameplay {

/// Makes its `events` calls when a collider enters its trigger. An operation may take that collider as its argument.
class ExecuteOnTrigger final : public Engine::Component, public Engine::TriggerHandler {
public:
    static void Describe(Engine::Fields<ExecuteOnTrigger>& fields);

private:
    void OnTriggerEnter(const Engine::Ref<Engine::Collider>& other) override { m_events(other->Object()); }

    Engine::Call m_events;
};

/// The same for flat colliders.
class ExecuteOnTrigger2D final : public Engine::Component, public Engine::TriggerHandler {
public:
    static void Describe(Engine::Fields<ExecuteOnTrigger2D>& fields);

private:
    void OnTriggerEnter2D(const Engine::Ref<Engine::Collider2D>& other) override { m_events(other->Object()); }

    Engine::Call m_events;
};

/// A mark for scene-building tools. It does nothing in the game.
class MatchBoxCollider final : public Engine::Component {};

} // namespace LmGameplay
