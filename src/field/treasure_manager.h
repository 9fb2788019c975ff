#pragma once
// A treasure chest on the road: it moves with the road, opens with a key under a touch or a sliding finger and
// spills its reward, stays open until it leaves, and goes back to its pool past the road's end.
#include <cstdint>
#include <string>
#include <string_view>

#include "field/road_object.h"

namespace wk {

enum class TreasureState : int32_t { READY = 0, MOVE = 1 };

class TreasureManager final : public ComponentT<TreasureManager, RoadObject> {
public:
    static constexpr std::string_view kPooledName = "Treasure(Clone)";

    TreasureState treasureState = TreasureState::READY;
    bool bOpened = false;
    // The picture of the open chest, set by the scene's builder.
    std::string openTexture;

    void Update() override;
    void OnDisable() override { treasureState = TreasureState::READY; }
    bool WantsPress() const override { return true; }
    // Over a monster walking in front of it: a tap on a chest is meant for it.
    int PressPriority() const override { return 1; }
    void OnPress(bool isDown) override;
    // "OnTouchEnter" from a sliding finger.
    bool OnMessage(std::string_view name) override;

    bool IsOpend() const { return bOpened; }
    void SetIsOpend(bool opened) { bOpened = opened; }
    // Opens the chest with a key and drops its treasure; "NoKey" without one; an open chest stays as it is.
    void OpenChest();
    // Back to the chest pool on the next frame.
    void DeactiveTreasure();

private:
    void Touched();
};

}  // namespace wk
