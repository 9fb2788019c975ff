#pragma once
// A decoration on the road: it moves with the road, breaks once under a touch, a sliding finger, a skill
// strike or an explosion, and goes back to its pool when broken or past the road's end.
#include <cstdint>
#include <string_view>

#include "field/road_object.h"

namespace wk {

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
    bool WantsPress() const override { return true; }
    void OnPress(bool isDown) override;
    // "OnTouchEnter" from a sliding finger.
    bool OnMessage(std::string_view name) override;

    void DisableEnter() { bEnter = false; }
    void SetDecoType(int32_t type) { decoType = type; }
    // Breaks the decoration; a second break before it is pooled changes nothing.
    void DropCoin(int type);
    // Back to the decoration pool on the next frame.
    void DeactiveDeco();
    bool IsBroken() const { return broken_; }

private:
    void BreakByTouch();
    bool broken_ = false;
};

}  // namespace wk
