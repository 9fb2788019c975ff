#pragma once
// A treasure chest on the road: it moves with the road and goes back to its pool past the road's end.
#include <cstdint>
#include <string_view>

#include "field/road_object.h"

namespace wk {

enum class TreasureState : int32_t { READY = 0, MOVE = 1 };

class TreasureManager final : public ComponentT<TreasureManager, RoadObject> {
public:
    static constexpr std::string_view kPooledName = "Treasure(Clone)";

    TreasureState treasureState = TreasureState::READY;
    bool bOpened = false;

    void Update() override;
    void OnDisable() override { treasureState = TreasureState::READY; }
    bool IsOpend() const { return bOpened; }
    void SetIsOpend(bool opened) { bOpened = opened; }
    // Back to the chest pool on the next frame.
    void DeactiveTreasure();
};

}  // namespace wk
