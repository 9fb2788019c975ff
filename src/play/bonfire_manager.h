#pragma once
// The Endless bonfire on the road: it moves with the road and goes back to its pool past the road's end.
#include <string_view>

#include "platform/core/component.h"

namespace wk {

class BonfireManager final : public ComponentT<BonfireManager> {
public:
    float speed = 1.f;
    // The hero has passed it (its rest has been taken).
    bool isPass = false;

    void Start() override;
    void Update() override;
    // "UpdateSpeed" from the speed refresh.
    bool OnMessage(std::string_view name) override;

    void UpdateSpeed();
    void SetPass(bool passed) { isPass = passed; }
};

}  // namespace wk
