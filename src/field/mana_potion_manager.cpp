/*
 * Configures the shared pickup code for mana potions, which aim at "ManaPotionButton" and arrive
 * within 8 units.
 */
#include "field/mana_potion_manager.h"

namespace wk {

namespace {
constexpr LootPickup::Kind kManaPotionManager{LootKind::ManaPotion, "ManaPotionButton", 0.f, 8.f,
                                              "sfx_se_get_potion_01"};
}  // namespace

ManaPotionManager::ManaPotionManager() : ComponentT<ManaPotionManager, LootPickup>(kManaPotionManager) {}

}  // namespace wk
