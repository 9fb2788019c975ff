#pragma once
// A heart over the princess: when its rise has played out it asks the princess to put it away.
#include "platform/core/component.h"

namespace wk {

class HeartManager final : public ComponentT<HeartManager> {
public:
    void Update() override;
    // Finds "Princess" and hides her heart.
    void DisableHeart();
};

}  // namespace wk
