/*
 * Supplies the fixed settings with which the shared loot pickup behaves as a coin.
 */
#include "field/coin_manager.h"

namespace wk {

namespace {
constexpr LootPickup::Kind kCoinManager{LootKind::Coin, "GoldLabel", -30.f, 5.f, "sfx_se_get_gold_01"};
}  // namespace

CoinManager::CoinManager() : ComponentT<CoinManager, LootPickup>(kCoinManager) {}

}  // namespace wk
