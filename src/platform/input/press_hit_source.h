#pragma once
// Something presses can land on: the UI toolkit's widgets, the world's colliders.
#include "platform/core/math.h"

namespace wk {

class GameObject;

class PressHitSource {
public:
    virtual ~PressHitSource() = default;
    // The object a press at this canvas point lands on, or nullptr to let lower sources try. The object must
    // have a component (the router forgets an object when its components are destroyed).
    virtual GameObject* HitTest(Vector2 canvas) = 0;
    // Sources of higher priority are asked first (UI widgets above the world's kWorldPriority).
    int priority = 0;
};

}  // namespace wk
