/*
 * Scales a box's local size and centre into the shape its physics body uses.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

namespace wk {

ColliderShape BoxCollider::ShapeFor(Vector3 lossyScale) const {
    // A mirrored scale flips the centre but not the extents: size 2 at scale -3 gives 3.
    return {{center.x * lossyScale.x, center.y * lossyScale.y},
            {std::fabs(size.x * lossyScale.x) / 2, std::fabs(size.y * lossyScale.y) / 2}};
}

}  // namespace wk
