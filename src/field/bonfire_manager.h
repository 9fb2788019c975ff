#pragma once
// The Endless bonfire on the road: it moves with the road and goes back to its pool past the road's end.
#include "field/road_object.h"

namespace wk {

class BonfireManager final : public ComponentT<BonfireManager, RoadObject> {
public:
    // The hero has passed it (its rest has been taken).
    bool isPass = false;

    void Update() override;
    void SetPass(bool passed) { isPass = passed; }
};

}  // namespace wk
