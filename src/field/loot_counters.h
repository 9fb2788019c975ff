#pragma once
// Where loot that has reached the HUD is credited: the gold, gem, key and potion counters of the run. The play
// controller implements it; without one (a scene with no run) the idle counters keep nothing.
#include <cstdint>

namespace wk {

enum class LootKind : int32_t { Coin = 0, Gem = 1, Key = 2, HpPotion = 3, ManaPotion = 4 };

class LootCounters {
public:
    virtual ~LootCounters() = default;
    // The counters of a scene with no run: a credit changes nothing.
    static LootCounters& Idle();
    // Adds `amount` (gold for a coin, 1 for the others) to the counter of the kind.
    virtual void CreditLoot(LootKind kind, int32_t amount) = 0;
};

}  // namespace wk
