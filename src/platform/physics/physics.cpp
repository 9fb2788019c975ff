/*
 * Passes point queries to the running engine's physics world; without a PhysicsSystem, lists come
 * back empty and single results null.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace wk {

std::vector<Collider*> Physics::OverlapPointAll(Vector2 world, unsigned layerMask) {
    std::vector<Collider*> hits;
    OverlapPointAll(world, layerMask, hits);
    return hits;
}

void Physics::OverlapPointAll(Vector2 world, unsigned layerMask, std::vector<Collider*>& out) {
    // Cleared before the system is looked up, so a reused list keeps no old hits when no physics
    // runs.
    out.clear();
    if (PhysicsSystem* system = PhysicsSystem::Current())
        system->world().CollidersAt({world.x, world.y}, layerMask, out);
}

Collider* Physics::OverlapPoint(Vector2 world, unsigned layerMask) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->world().TopColliderAt({world.x, world.y}, layerMask) : nullptr;
}

Collider* Physics::ColliderAtScreenPoint(const Camera& camera, Vector2 canvasPoint) {
    return OverlapPoint(camera.ScreenToWorldPoint(canvasPoint).xy(), camera.cullingMask);
}

}  // namespace wk
