#pragma once
// A struck object's short flash: white light over its picture that fades in a moment of real time, leaving its
// own colour untouched. Lives on the pooled object from the start, so a hit makes nothing.
#include "platform/core/component.h"

namespace wk {

class GameObject;

class HitFlash final : public ComponentT<HitFlash> {
public:
    static constexpr float kSeconds = 0.14f;

    // Flashes the object's picture if it carries a flash and the player has not chosen calm; a flash already
    // showing starts over.
    static void Strike(GameObject& target);
    bool flashing() const { return until_ > 0; }

    void Update() override;
    // A copy hidden mid-flash comes back unlit.
    void OnDisable() override;

private:
    void Begin();
    void End();
    void Light(float share);

    double until_ = 0;
};

}  // namespace wk
