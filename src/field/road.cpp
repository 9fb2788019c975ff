/*
 * Holds the shared idle road and routes returns through an object's PoolMember.
 */
#include "field/road.h"

#include "field/pool_member.h"
#include "platform/core/game_object.h"

namespace wk {

Road& Road::Idle() {
    static IdleRoadAnswers<Road> road;
    return road;
}

void Road::Return(GameObject& object, float seconds, Clock clock) {
    // Without a pool, the delay and clock are ignored.
    if (auto* member = object.GetComponent<PoolMember>(); member && member->pool)
        member->pool->Return(object, seconds, clock);
    else
        object.SetActive(false);
}

}  // namespace wk
