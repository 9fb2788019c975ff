#pragma once
// An axis-aligned box in the object's own space, turned and scaled with the object.
#include "platform/physics/collider.h"

namespace wk {

class BoxCollider final : public ComponentT<BoxCollider, Collider> {
public:
    // Size and centre offset in the object's local units; the object's lossyScale scales both.
    Vector2 size{1.f, 1.f};
    Vector2 center{0.f, 0.f};

    ColliderShape ShapeFor(Vector3 lossyScale) const override;
};

}  // namespace wk
