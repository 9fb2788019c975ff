#pragma once
// What every object on the road shares: it walks towards the hero at the ground's speed while the road moves,
// leaves past the road's left end, and goes back to the pool that made it.
#include "field/road.h"
#include "platform/core/component.h"

namespace wk {

class RoadObject : public Component {
public:
    // Local x under the stage parent past which an object has left the road.
    static constexpr float kLeaveX = -700.f;
    // Local x past which an object pushed back up the road has left it on the right (everything spawns left
    // of it).
    static constexpr float kRightLeaveX = 1500.f;
    // The right edge of the road on screen: the play scene frames its camera to end here.
    static constexpr float kViewRightX = 335.f;
    // Half the width of a decoration or a chest on the road (drawn 128 wide).
    static constexpr float kHalfWidth = 64.f;
    // Left of this a decoration or a chest is whole on screen: its tip may show.
    static constexpr float kTipReachX = kViewRightX - kHalfWidth;

    // Set by the scene's builder on the templates, so every copy shares its road.
    Road* road = &Road::Idle();
    float speed = 1.f;

    void Start() override { UpdateSpeed(); }
    // Takes the ground's speed; an object with a speed of its own says so here.
    virtual void UpdateSpeed() { speed = road->GroundSpeed(); }

protected:
    // Moves along the object's own x axis by speed × frame time, only while the road moves.
    void Scroll();
    // True once the object is past either end of the road.
    bool HasLeft() const;
    // Back to its pool after `seconds` of game time (never before the next frame).
    void ReturnToPool(float seconds);
};

}  // namespace wk
