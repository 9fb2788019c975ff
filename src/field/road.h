#pragma once
// What the objects on the road need from whoever runs the road: whether it moves, whether touches count, whether
// the hero still stands, how fast the ground goes, and a way back to the pools. The play controller is one;
// a scene without a play controller (the menu) has the idle road, whose backgrounds always move.
#include <cstdint>

#include "field/game_object_pool.h"
#include "field/game_state.h"

namespace wk {

class GameObject;

class Road {
public:
    virtual ~Road() = default;

    // The road without a play controller: it always moves (the menu's background), nothing blocks a touch,
    // nobody has died, the ground goes at 1.
    static Road& Idle();

    // True while the road moves under the hero.
    virtual bool Scrolls() const = 0;
    // The play state; PLAY on the idle road.
    virtual GameState State() const = 0;
    // True while a touch on a road object must do nothing (the shop or the pause panel is open).
    bool TouchesBlocked() const { return State() == GameState::SHOP || State() == GameState::PAUSE; }
    virtual bool HeroDead() const = 0;
    // The ground's speed, which every object on the road walks at.
    virtual float GroundSpeed() const = 0;
    // A decoration of kind 0…4 broke, by a touch or otherwise (the decoration deed counts these).
    virtual void DecoBroken(int32_t /*decoType*/, bool /*byTouch*/) {}
    // A decoration, or a chest, came within reach (left of x 500): its tip shows if it has not yet.
    virtual void DecoWithinReach() {}
    virtual void ChestWithinReach() {}

    // Sends a pooled object back to the pool that made it after `seconds` on `clock`; an object no pool made
    // is only hidden.
    static void Return(GameObject& object, float seconds, Clock clock);
};

}  // namespace wk
