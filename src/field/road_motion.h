#pragma once
// How the objects on the road move: towards the hero at the ground's speed while the road scrolls, and off
// the road past its left end.
namespace wk {

class Scene;
class Transform;

namespace RoadMotion {
// Local x under the stage parent past which an object has left the road.
inline constexpr float kLeaveX = -700.f;
// Moves along the object's own right axis by speed × frame time, only while the road scrolls.
void Scroll(Transform& transform, float speed);
// True once the object is past the left end of the road.
bool HasLeft(const Transform& transform);
// The ground's scroll speed ("LandManager"), or 1 when there is no ground.
float LandSpeed(const Scene& scene);
}  // namespace RoadMotion

}  // namespace wk
