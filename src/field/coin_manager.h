#pragma once
// A thrown pickup, a coin: it credits its value in gold at the gold label.
#include "field/loot_pickup.h"

namespace wk {

class CoinManager final : public ComponentT<CoinManager, LootPickup> {
public:
    CoinManager();
    // The coin's value in gold, set by the thrower.
    int32_t coinAmount = 0;
    void SetCoinAmount(int32_t amount) { coinAmount = amount; }
    // Back to its pool at once, without credit.
    void DeactiveCoin() { Deactivate(); }

protected:
    int32_t Amount() const override { return coinAmount; }
};

}  // namespace wk
