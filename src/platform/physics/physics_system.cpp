/*
 * Owns the physics world, hands it each fixed step and can replace it whole.
 */
#include "platform/physics/physics_system.h"

#include "platform/physics/physics_world.h"

namespace wk {

PhysicsSystem::PhysicsSystem(Scene& scene) : world_(std::make_unique<PhysicsWorld>(scene)) {}

// Defined here because unique_ptr needs the complete PhysicsWorld to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedStep(float dt) { world_->Step(dt); }

void PhysicsSystem::Renew(Scene& scene) {
    // The old world must go first: its destructor nulls its colliders' world_, which would undo
    // their joining the new one.
    world_.reset();
    world_ = std::make_unique<PhysicsWorld>(scene);
}

PhysicsSystem* PhysicsSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

}  // namespace wk
