#pragma once
// Marks an object as made by a pool and carries its pending return: the wait is checked after each frame's
// updates and timers while the object is shown (no timed step, so a return allocates nothing), and when the
// object is hidden first, what it was waiting to do is done at once instead.
#include <cstdint>

#include "platform/core/component.h"

namespace wk {

class GameObjectPool;

class PoolMember final : public ComponentT<PoolMember> {
public:
    GameObjectPool* pool = nullptr;
    bool pending = false;
    // The pending return's clock, when it is due on that clock, and the frame it was asked in.
    bool realClock = false;
    double due = 0;
    int64_t askedAt = 0;

    // A due return completes: real time from its deadline on, game time never in the frame that asked.
    void LateUpdate() override;
    // A return cut short by the object being hidden completes now: the object was going back anyway.
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace wk
