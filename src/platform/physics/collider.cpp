/*
 * Ties a collider's life to the physics world. Awake joins it, disabling only forgets its trigger
 * pairs, and destruction leaves it; Leave clears world_, so the destructor does nothing after
 * OnDestroy.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace wk {

Collider::~Collider() {
    if (world_) world_->Leave(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

void Collider::Awake() {
    if (PhysicsWorld* world = PhysicsWorld::For(gameObject().scene())) world->Join(*this);
}

void Collider::OnDisable() {
    if (world_) world_->EndEntries(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->Leave(*this);
}

}  // namespace wk
