#pragma once
// Scene-wide physics settings and point queries for touches (a camera "ray" in 2D is a point query).
#include <vector>

#include "platform/core/math.h"

namespace wk {

class Camera;
class Collider;

class Physics {
public:
    static constexpr Vector2 kDefaultGravity{0.f, -9.81f};
    // World units per second squared, read at every fixed step.
    static inline Vector2 gravity = kDefaultGravity;

    // The topmost collider containing the world point on a layer in the mask: the nearest the camera (smallest
    // world z), ties to the latest created. Triggers count. nullptr when none or when no PhysicsSystem runs.
    static Collider* OverlapPoint(Vector2 world, unsigned layerMask = ~0u);
    // Every collider containing the point, topmost first (the order of OverlapPoint).
    static std::vector<Collider*> OverlapPointAll(Vector2 world, unsigned layerMask = ~0u);
    // The same list written into `out`, whose storage is reused (per-press callers allocate nothing).
    static void OverlapPointAll(Vector2 world, unsigned layerMask, std::vector<Collider*>& out);
    // The topmost collider under a canvas point seen by the camera (its culling mask filters layers).
    static Collider* ColliderAtScreenPoint(const Camera& camera, Vector2 canvasPoint);
};

}  // namespace wk
