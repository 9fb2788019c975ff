/*
 * Gives road objects their step, exit test and return, all driven by the road they share.
 */
#include "field/road_object.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wk {

void RoadObject::Scroll() {
    if (road->Scrolls()) transform().Translate({speed * Time::deltaTime(), 0, 0}, Space::Self);
}

bool RoadObject::HasLeft() const {
    const float x = transform().localPosition().x;
    // Both tests are strict: exactly -700 or 1500 is still on the road.
    return x < kLeaveX || x > kRightLeaveX;
}

void RoadObject::ReturnToPool(float seconds) { Road::Return(gameObject(), seconds, Clock::Scaled); }

}  // namespace wk
