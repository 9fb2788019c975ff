#pragma once
// Presses on the UI: the press router asks this before the world, so a widget under the finger always wins.
#include "platform/input/press_hit_source.h"

namespace wk {

class UiPressSource final : public PressHitSource {
public:
    // Above the world's colliders.
    static constexpr int kUiPriority = 100;
    UiPressSource() { priority = kUiPriority; }
    // The topmost widget that takes presses (see UiRoot::HitTest), or nullptr so the world may have the press.
    GameObject* HitTest(Vector2 canvas) override;
};

}  // namespace wk
