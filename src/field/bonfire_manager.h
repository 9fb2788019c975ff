#pragma once
// The Endless bonfire on the road: it flickers between its two pictures, moves with the road, starts break time
// once when it reaches the hero, and goes back to its pool past the road's end.
#include <cstdint>

#include "field/flip_book.h"
#include "field/road_object.h"

namespace wk {

enum class BonfireState : int32_t { READY = 0, MOVE = 1 };

class BonfireManager final : public ComponentT<BonfireManager, RoadObject> {
public:
    // The rest begins on the first frame the fire is left of this x (and still on the road).
    static constexpr float kTriggerX = 0.f;

    BonfireState bonfireState = BonfireState::READY;
    FlipBook bonfireTexture{{"texture/bonfire/bonfire_1", "texture/bonfire/bonfire_2"}};
    // The hero has rested at it.
    bool isPass = false;

    void Update() override;
    void OnDisable() override { bonfireState = BonfireState::READY; }
    void SetPass(bool passed) { isPass = passed; }
    void SetState(BonfireState state) { bonfireState = state; }
    BonfireState GetState() const { return bonfireState; }
    // Back to the bonfire pool on the next frame.
    void DeactiveBonfire() { ReturnToPool(0); }
};

}  // namespace wk
