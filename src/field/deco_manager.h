#pragma once
// A decoration on the road: it moves with the road and breaks once, under a touch, a sliding finger, the hero's
// contact, a skill strike or an explosion. A break pays gold and score multiplied by the chain of breaks, plays
// the kind's shatter effect, moves the decoration deed's counter, and sends it back to its pool.
#include <cstdint>
#include <string_view>

#include "field/road_object.h"

namespace wk {

class Collider;

enum class DecoState : int32_t { READY = 0, MOVE = 1 };

class DecoManager final : public ComponentT<DecoManager, RoadObject> {
public:
    static constexpr std::string_view kPooledName = "Deco(Clone)";
    // How it broke: 1 a touch, 0 anything else.
    static constexpr int kByTouch = 1;
    static constexpr int kByOther = 0;

    DecoState decoState = DecoState::READY;
    bool bEnter = false;
    int32_t decoType = 0;

    void Update() override;
    void OnDisable() override;
    // The hero walking into it breaks it.
    void OnTriggerEnter(Collider& other) override;
    bool WantsPress() const override { return true; }
    // Over a monster walking in front of it: a tap on a decoration is meant for it.
    int PressPriority() const override { return 1; }
    void OnPress(bool isDown) override;
    // "OnTouchEnter" from a sliding finger.
    bool OnMessage(std::string_view name) override;

    void DisableEnter() { bEnter = false; }
    void SetDecoType(int32_t type) { decoType = type; }
    // Breaks the decoration and pays for it; a second break before it is pooled changes nothing.
    void DropCoin(int type);
    // Shows "nX" over the decoration for a chain of two or more.
    void DisplayCombo(int32_t n);
    // The break sound, the kind's effect and the decoration deed's counter.
    void PlayDestroyEffect(int type);
    // Back to the decoration pool on the next frame.
    void DeactiveDeco();
    bool IsBroken() const { return broken_; }

private:
    void BreakByTouch();
    bool broken_ = false;
};

}  // namespace wk
