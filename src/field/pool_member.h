#pragma once
// Marks an object as made by a pool and carries its pending return: the wait runs as this component's timed
// step, so it stops with the object, and what it was waiting to do is done at once instead.
#include "platform/core/component.h"

namespace wk {

class GameObjectPool;

class PoolMember final : public ComponentT<PoolMember> {
public:
    GameObjectPool* pool = nullptr;
    bool pending = false;

    // A return cut short by the object being hidden completes now: the object was going back anyway.
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace wk
