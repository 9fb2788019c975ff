/*
 * Ties a body's component to the physics world of its scene: it joins on waking, leaves on
 * destruction, and gathers forces for the next step.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace wk {

// world_ stays null here, so a copy joins a world only through its own Awake.
Rigidbody::Rigidbody(const Rigidbody& other)
    : ComponentT<Rigidbody>(other),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      drag(other.drag),
      mass(other.mass) {}

Rigidbody::~Rigidbody() {
    if (world_) world_->Leave(*this);
}

void Rigidbody::AddForce(Vector3 force) {
    if (isKinematic || !gameObject().activeInHierarchy()) return;
    pendingForce_ = {pendingForce_.x + force.x, pendingForce_.y + force.y};
}

void Rigidbody::Awake() {
    if (PhysicsWorld* world = PhysicsWorld::For(gameObject().scene())) world->Join(*this);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->Leave(*this);
}

}  // namespace wk
