/*
 * Configures the shared pickup code for keys, which arrive within 5 units of "Key".
 */
#include "field/key_manager.h"

namespace wk {

namespace {
constexpr LootPickup::Kind kKeyManager{LootKind::Key, "Key", 0.f, 5.f, "sfx_se_get_chest_key_01"};
}  // namespace

KeyManager::KeyManager() : ComponentT<KeyManager, LootPickup>(kKeyManager) {}

}  // namespace wk
