/*
 * Configures the shared pickup code for health potions, which arrive within 8 units of
 * "HPPotionButton".
 */
#include "field/potion_manager.h"

namespace wk {

namespace {
constexpr LootPickup::Kind kPotionManager{LootKind::HpPotion, "HPPotionButton", 0.f, 8.f, "sfx_se_get_potion_01"};
}  // namespace

PotionManager::PotionManager() : ComponentT<PotionManager, LootPickup>(kPotionManager) {}

}  // namespace wk
