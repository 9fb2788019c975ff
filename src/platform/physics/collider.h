#pragma once
// The base of every collider: a shape on its object's physics body, solid or a trigger.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class PhysicsWorld;
class Rigidbody;

// A box in the frame of its object's body (world units, rotated with the object): centre and half extents.
struct ColliderShape {
    Vector2 center;
    Vector2 halfExtents;
    constexpr bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    // A trigger does not push anything; it reports enters (OnTriggerEnter) to both objects.
    bool isTrigger = false;

    Collider() = default;
    // Copies carry settings only; the copy joins the physics world on its own.
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}
    ~Collider() override;

    // The Rigidbody on the same object, or nullptr: the collider is then static and follows its transform.
    Rigidbody* attachedRigidbody() const;
    // The shape this collider has on its body when the object's world scale is `lossyScale`.
    virtual ColliderShape ShapeFor(Vector3 lossyScale) const = 0;

    void Awake() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    // Order of joining the world: later colliders win ties in point queries.
    uint64_t serial_ = 0;
};

}  // namespace wk
