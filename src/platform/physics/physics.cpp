#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace wk {

std::vector<Collider*> Physics::OverlapPointAll(Vector2 world, unsigned layerMask) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->world().CollidersAt({world.x, world.y}, layerMask) : std::vector<Collider*>{};
}

Collider* Physics::OverlapPoint(Vector2 world, unsigned layerMask) {
    const std::vector<Collider*> hits = OverlapPointAll(world, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

Collider* Physics::ColliderAtScreenPoint(const Camera& camera, Vector2 canvasPoint) {
    return OverlapPoint(camera.ScreenToWorldPoint(canvasPoint).xy(), camera.cullingMask);
}

}  // namespace wk
