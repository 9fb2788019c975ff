#pragma once
// A Sorceress fireball: it flies from the hero up the road, strikes the first monster it touches once, and goes
// back to its pool after the strike or past the screen.
#include <cstdint>

#include "field/road_object.h"

namespace wk {

class Collider;

enum class FireballState : int32_t { READY = 0, MOVE = 1 };

class FireballManager final : public ComponentT<FireballManager, RoadObject> {
public:
    static constexpr float kFlightSpeed = 3.f;
    // Local x past which a fireball has left the screen.
    static constexpr float kLeaveX = 700.f;

    FireballState fireballState = FireballState::READY;

    void Update() override;
    void OnEnable() override { struck_ = false; }
    void OnDisable() override { fireballState = FireballState::READY; }
    // A monster's collider: the hit effect, a hit sound and a fireball strike; anything else passes through.
    void OnTriggerEnter(Collider& other) override;

    // A fireball flies at its own speed, whatever the ground does.
    void UpdateSpeed() override { speed = kFlightSpeed; }
    // Back to the fireball pool on the next frame.
    void DeactiveFireball() { ReturnToPool(0); }
    bool HasStruck() const { return struck_; }

private:
    bool struck_ = false;
};

}  // namespace wk
