/*
 * Configures the shared pickup code for gems, which arrive within 5 units of "Gem".
 */
#include "field/gem_manager.h"

namespace wk {

namespace {
constexpr LootPickup::Kind kGemManager{LootKind::Gem, "Gem", 0.f, 5.f, "sfx_se_get_crystal_01"};
}  // namespace

GemManager::GemManager() : ComponentT<GemManager, LootPickup>(kGemManager) {}

}  // namespace wk
