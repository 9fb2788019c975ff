#pragma once
// One entry of the shop's monster tab: its buy button buys the next monster level when this entry is the
// next monster, and says "Locked" otherwise.
#include <cstdint>
#include <string_view>

#include "platform/core/component.h"

namespace wk {

class GameManager;

class ShopMonsterManager final : public ComponentT<ShopMonsterManager> {
public:
    GameManager* game = nullptr;

    // The monster id the entry's name carries ("1004(Clone)" is 1004); 0 when the name is not a number.
    static int32_t IdFromName(std::string_view name);
    void ClickUp();
};

}  // namespace wk
