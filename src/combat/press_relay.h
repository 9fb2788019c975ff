#pragma once
// A wider press target for a small object: presses that land on this child's collider go to its parent.
#include "platform/core/component.h"

namespace wk {

class PressRelay final : public ComponentT<PressRelay> {
public:
    bool WantsPress() const override { return true; }
    // Hands the press to every component of the parent object.
    void OnPress(bool isDown) override;
};

}  // namespace wk
