/*
 * Moves bodies and reports trigger overlaps that have just begun. Bodies and colliders register in
 * s_physics on creation, and Step drops the destroyed ones, advances the active bodies, and only
 * then places the colliders and tests them in pairs. The pairs are compared with those of the step
 * before, and TellEntered informs both sides of each new one.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

const Registration<Rigidbody> RIGIDBODY("Engine.Rigidbody");

using Contact = std::pair<Ref<ColliderBase>, Ref<ColliderBase>>;

struct PhysicsState {
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Ref<ColliderBase>> colliders;
    // The overlaps of the latest step, kept so that the next can tell new ones from lasting ones.
    std::vector<Contact> contacts;
};

RunStatic<PhysicsState> s_physics;

/// A shape with the upright box round it, which rules out most pairs cheaply.
struct BoundedShape {
    explicit BoundedShape(ConvexShape convex) : shape(std::move(convex)) {
        for (const Vector3& point : shape.points) {
            min = glm::min(min, point - shape.radius);
            max = glm::max(max, point + shape.radius);
        }
    }

    std::optional<Penetration> Penetrate(const BoundedShape& other) const {
        // Strict comparison rules out boxes that only touch, as the detector would. It also stops
        // shapes without points, which the detector does not accept.
        if (!glm::all(glm::lessThan(min, other.max)) || !glm::all(glm::lessThan(other.min, max))) {
            return std::nullopt;
        }
        return Services::Get<CollisionDetector>().Penetrate(shape, other.shape);
    }

    ConvexShape shape;
    // Inverted bounds, so that the first point sets both; without points they stay inverted and
    // overlap nothing.
    Vector3 min{std::numeric_limits<float>::infinity()};
    Vector3 max{-std::numeric_limits<float>::infinity()};
};

/// Two flat shapes overlap exactly when the prisms that stand on them do.
ConvexShape PrismOn(const ConvexShape& flat) {
    // Depth is dropped, so colliders at different z can meet: the point (2, 3, 7) becomes (2, 3,
    // -1) and (2, 3, 1). A circle turns into a capsule.
    ConvexShape prism{{}, flat.radius};
    for (const Vector3& point : flat.points) {
        prism.points.emplace_back(point.x, point.y, -1);
        prism.points.emplace_back(point.x, point.y, 1);
    }
    return prism;
}

/// A collider as it stands in this step.
struct PlacedCollider {
    Ref<ColliderBase> collider;
    Ref<Rigidbody> body;
    bool isFlat = false;
    BoundedShape shape;

    bool Triggers(const PlacedCollider& other) const {
        // Two colliders without a body compare equal here, so they are ruled out just like two of
        // the same body. The shape test comes last because it costs the most.
        return (collider->IsTrigger() || other.collider->IsTrigger()) && isFlat == other.isFlat && body != other.body &&
               shape.Penetrate(other.shape);
    }
};

PlacedCollider Place(const Ref<ColliderBase>& collider) {
    const Transform& transform = collider->GetTransform();
    const ConvexShape shape = collider->ShapeAt(transform.Position(), transform.Rotation());
    const bool isFlat = bool(collider.As<Collider2D>());
    return {collider, collider->Object().GetComponentInParents<Rigidbody>(), isFlat,
            BoundedShape(isFlat ? PrismOn(shape) : shape)};
}

std::vector<Contact> FindContacts() {
    std::vector<PlacedCollider> placed;
    for (const Ref<ColliderBase>& collider : s_physics->colliders) {
        if (collider->IsActiveAndEnabled()) {
            placed.push_back(Place(collider));
        }
    }
    std::vector<Contact> contacts;
    for (auto first = placed.begin(); first != placed.end(); ++first) {
        // Starting behind `first` tests each pair once, 6 for 4 colliders. A pair also keeps its
        // order from step to step, as the list does, and the search in Step depends on that.
        for (auto second = first + 1; second != placed.end(); ++second) {
            if (first->Triggers(*second)) {
                contacts.emplace_back(first->collider, second->collider);
            }
        }
    }
    return contacts;
}

void TellEntered(const Ref<ColliderBase>& own, const Ref<ColliderBase>& other) {
    // A handler told earlier in the same step may have destroyed this collider.
    if (!own) {
        return;
    }
    // A handler may add and destroy components.
    std::vector<Ref<Component>> components;
    for (const auto& component : own->Object().Components()) {
        components.emplace_back(component.get());
    }
    for (const Ref<Component>& component : components) {
        // Everything is checked again in each round, since the handler before may have destroyed
        // or disabled this component or destroyed the other collider. Components added meanwhile
        // are not told.
        auto* handler = dynamic_cast<TriggerHandler*>(component.Get());
        if (handler && other && component->IsActiveAndEnabled()) {
            const Ref<Collider> solid = other.As<Collider>();
            Guarded(
                [&] { solid ? handler->OnTriggerEnter(solid) : handler->OnTriggerEnter2D(other.As<Collider2D>()); });
        }
    }
}

} // namespace

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("velocity", &Rigidbody::m_velocity).Add("mass", &Rigidbody::m_mass).Add("drag", &Rigidbody::m_drag);
}

void Rigidbody::OnCreate() {
    Physics::Add(*this);
}

void Rigidbody::Advance(float seconds) {
    // Taking the force out makes it act for one step only. A force of 10 on a mass of 2 over 0.02
    // seconds adds 0.1 to the velocity. An inactive body is not advanced and keeps its force until
    // it is.
    m_velocity += std::exchange(m_force, Vector3(0)) * Ratio(seconds, m_mass);
    // The clamp lets strong drag stop a body but not reverse it: over 0.02 seconds a drag of 2
    // leaves 0.96 of the velocity, one of 60 leaves nothing.
    m_velocity *= Clamp01(1 - m_drag * seconds);
    if (m_velocity != Vector3(0)) {
        GetTransform().SetPosition(GetTransform().Position() + m_velocity * seconds);
    }
}

std::optional<Penetration> Physics::ComputePenetration(const Collider& a, Vector3 positionA,
                                                       const Quaternion& rotationA, const Collider& b,
                                                       Vector3 positionB, const Quaternion& rotationB) {
    // `a` is the shape that moves. Trigger flags and enabled states play no part here.
    return BoundedShape(a.ShapeAt(positionA, rotationA)).Penetrate(BoundedShape(b.ShapeAt(positionB, rotationB)));
}

void Physics::Add(Rigidbody& body) {
    s_physics->bodies.emplace_back(&body);
}

void Physics::Add(ColliderBase& collider) {
    s_physics->colliders.emplace_back(&collider);
}

void Physics::Step() {
    // The loops below use the entries without a null check, so destroyed ones must go first.
    std::erase(s_physics->bodies, nullptr);
    std::erase(s_physics->colliders, nullptr);
    if (s_physics->bodies.empty()) {
        // Without bodies no pair can trigger. An overlap that outlasts this counts as new once
        // there is a body again.
        s_physics->contacts.clear();
        return;
    }
    for (const Ref<Rigidbody>& body : s_physics->bodies) {
        if (body->IsActiveAndEnabled()) {
            body->Advance(Time::FIXED_DELTA_TIME);
        }
    }
    // FindContacts runs before the exchange, so the new contacts are in place before any handler
    // is called.
    const std::vector<Contact> before = std::exchange(s_physics->contacts, FindContacts());
    for (const Contact& contact : s_physics->contacts) {
        if (std::ranges::find(before, contact) == before.end()) {
            TellEntered(contact.first, contact.second);
            TellEntered(contact.second, contact.first);
        }
    }
}

} // namespace Engine
