/*
 * Turns a press on a monster entry into a purchase: ClickUp reads the id out of the object's own
 * name through IdFromName, compares it with the player's level, and then either asks GameManager
 * to buy or shows an error.
 */
#include "progression/shop_monster_manager.h"

#include <charconv>

#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "play/game_manager.h"
#include "progression/shop_manager.h"

namespace wk {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr int32_t kFirstMonsterId = 1000;
constexpr float kLockedSeconds = 1.f;
}  // namespace

int32_t ShopMonsterManager::IdFromName(std::string_view name) {
    if (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
    int32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    return error == std::errc{} && end == name.data() + name.size() ? id : 0;
}

void ShopMonsterManager::ClickUp() {
    if (!game) return;
    const int32_t id = IdFromName(gameObject().name);
    // At level 3 only id 1003 passes, as ids count from 1000 and levels from 0.
    if (id != game->GetMonsterLevel() + kFirstMonsterId) {
        game->DisplayError(Text::Get("Locked"), kLockedSeconds);
        return;
    }
    if (game->UpMonster(id)) ShopManager::Pulse(&gameObject());
}

}  // namespace wk
