// Stand-ins for the loot and results work that the ending, chests and break time call, so this branch builds
// and plays on its own. The loot branch brings the real ones: delete this file when the two meet.
#include <fmt/format.h>

#include <array>
#include <string>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/chance.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "play/game_manager.h"

namespace wk {

// Pays out a chest and handles the kingdom count, the result lines and the saved state after an
// ending. DropTreasure takes 1.5 times the level's money, cut to a whole number, plus one, then
// rolls from that up to its double: 10 gives 16, so 16 to 32 before the artifact's percentage. The
// gem and potion rolls are independent, so one chest can give all three.
void GameManager::DropTreasure(Vector3 position) {
    const int32_t m = static_cast<int32_t>(LevelDropMoney() * 1.5) + 1;
    const int32_t a = Random::Range(m, 2 * m + 1);
    DropCoin(a + static_cast<int32_t>(a * artifactAbility.rateTreasureReward / 100.0), position);
    if (wk::IsChance(30)) DropGem(1, position);
    if (wk::IsChance(10)) PickupPotion(position);
    if (wk::IsChance(10)) PickupManaPotion(position);
}

// InitResultData does not reset this count, so it carries over between runs.
void GameManager::AddSaveKingdom() {
    ++resultData.saveKingdom;
    Saved::Set(Saved::kSaveKingdom, resultData.saveKingdom);
}

// Resets saved values; the score and gold in memory are not touched here.
void GameManager::EndingSetData() {
    Saved::Set(Saved::kCurScore, 0);
    Saved::Set(Saved::kKey, 0);
    Saved::Set(Saved::kHpPotion, 1);
    Saved::Set(Saved::kManaPotion, 2);
    Saved::Set(Saved::kGold, int64_t{0});
    if (CharacterManager* hero = CharacterManager::instance) {
        // ItemInit must come first, since SaveItemAll then stores the state it leaves.
        hero->ItemInit();
        hero->SaveItemAll();
    }
    Saved::Set(Saved::kMonLv, 1);
}

void GameManager::UpdateResult() {
    if (!objResult) return;
    const auto seconds = static_cast<int>(resultData.playTime);
    // Hours wrap at 24: 3725 seconds reads 01:02:05, and 90000 reads 01:00:00.
    const std::array<std::array<std::string, 3>, 6> lines{{
        {"Acquired Gold", "AcquiredGold", std::to_string(resultData.goldAmount)},
        {"Clear Time", "ClearTime",
         fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60)},
        {"Save Kingdom", "SaveKingdom", std::to_string(resultData.saveKingdom)},
        {"Death", "Death", std::to_string(resultData.deathCount)},
        {"Kill Monster", "KillMonster", std::to_string(resultData.killTotal)},
        {"Max Kill", "MaxKill", std::to_string(resultData.maxKill)},
    }};
    for (const auto& [name, key, value] : lines)
        if (Transform* line = objResult->transform().Find(name))
            View::SetText(&line->gameObject(), Text::Get(key) + " " + value);
}

}  // namespace wk
