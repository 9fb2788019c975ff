#pragma once
// A struck object's short flash: its picture takes a hot tint for a moment of real time, then its own colour
// again. Lives on the pooled object from the start, so a hit makes nothing.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;

class HitFlash final : public ComponentT<HitFlash> {
public:
    static constexpr float kSeconds = 0.09f;
    static constexpr Color kTint{1.f, 0.42f, 0.36f, 1.f};

    // Flashes the object's picture if it carries a flash; a flash already showing starts over.
    static void Strike(GameObject& target);
    bool flashing() const { return until_ > 0; }

    void Update() override;
    // A copy hidden mid-flash comes back in its own colour.
    void OnDisable() override;

private:
    void Begin();
    void End();

    double until_ = 0;
    Color own_ = Color::white();
};

}  // namespace wk
