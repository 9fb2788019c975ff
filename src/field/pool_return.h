#pragma once
// A road object's own return to its pool: after `seconds` of game time, and never before the next frame, the
// object is hidden and pushed back. A second request while one is pending changes nothing.
#include "field/object_pool.h"

namespace wk {

class Component;

// Starts the return as a timed step of `owner`, the component of the object going back.
void ReturnToPool(Component& owner, GameObjectPool& pool, float seconds);

}  // namespace wk
