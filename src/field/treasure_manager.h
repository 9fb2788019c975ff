#pragma once
// A treasure chest on the road: it moves with the road and goes back to its pool past the road's end.
#include <cstdint>
#include <string_view>

#include "platform/core/component.h"

namespace wk {

enum class TreasureState : int32_t { READY = 0, MOVE = 1 };

class TreasureManager final : public ComponentT<TreasureManager> {
public:
    static constexpr std::string_view kPooledName = "Treasure(Clone)";

    TreasureState treasureState = TreasureState::READY;
    float speed = 1.f;
    bool bOpened = false;

    void Start() override;
    void Update() override;
    void OnDisable() override { treasureState = TreasureState::READY; }
    // "UpdateSpeed" from the speed refresh.
    bool OnMessage(std::string_view name) override;

    void UpdateSpeed();
    bool IsOpend() const { return bOpened; }
    void SetIsOpend(bool opened) { bOpened = opened; }
    // Back to the chest pool on the next frame.
    void DeactiveTreasure();
};

}  // namespace wk
