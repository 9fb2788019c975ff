#include "field/road.h"

#include "field/pool_member.h"
#include "platform/core/game_object.h"

namespace wk {

namespace {
class IdleRoad final : public Road {
public:
    bool Scrolls() const override { return true; }
    GameState State() const override { return GameState::PLAY; }
    bool HeroDead() const override { return false; }
    float GroundSpeed() const override { return 1.f; }
};
}  // namespace

Road& Road::Idle() {
    static IdleRoad road;
    return road;
}

void Road::Return(GameObject& object, float seconds, Clock clock) {
    if (auto* member = object.GetComponent<PoolMember>(); member && member->pool)
        member->pool->Return(object, seconds, clock);
    else
        object.SetActive(false);
}

}  // namespace wk
