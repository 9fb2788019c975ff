// The monster tab: one entry per monster of the table, the bought ones shown, the next one open to buy.
#include <fmt/format.h>

#include <algorithm>

#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "play/game_manager.h"
#include "progression/shop_manager.h"
#include "progression/shop_monster_manager.h"
#include "progression/shop_widgets.h"
#include "progression/ui_picture.h"

namespace wk {

namespace {
namespace W = ShopWidgets;
// The base and the suffix are repeated in shop_monster_manager.cpp and tooltip_texts.cpp, which
// parse the entry names used here; the copies must stay equal.
constexpr int32_t kFirstMonsterId = 1000;
constexpr std::string_view kCloneSuffix = "(Clone)";

std::string EntryId(size_t row) { return std::to_string(kFirstMonsterId + static_cast<int32_t>(row)); }
}  // namespace

GameObject* ShopManager::MonsterEntry(std::string_view id) const {
    return W::Child(gridMonster, fmt::format("{}{}", id, kCloneSuffix));
}

void ShopManager::SetEntryPart(std::string_view id, std::string_view part, bool shown) const {
    GameObject* entry = MonsterEntry(id);
    Show(part.empty() ? entry : W::Child(entry, part), shown);
}

void ShopManager::EnableMonster(std::string_view id) {
    SetEntryPart(id, "MonsterTexture", true);
    SetEntryPart(id, "Undefined", false);
}

void ShopManager::DisableMonster(std::string_view id) {
    SetEntryPart(id, "MonsterTexture", false);
    SetEntryPart(id, "Undefined", true);
}

void ShopManager::UnlockMonster(std::string_view id) {
    SetEntryPart(id, "Button/Label", true);
    SetEntryPart(id, "Button/Texture", false);
}

// Only the look changes: the button keeps its handler, and ShopMonsterManager::ClickUp refuses the
// press by comparing levels.
void ShopManager::LockMonster(std::string_view id) {
    SetEntryPart(id, "Button/Label", false);
    SetEntryPart(id, "Button/Texture", true);
}

void ShopManager::EnableUpButton(std::string_view id) { SetEntryPart(id, "Button", true); }
void ShopManager::DisableUpButton(std::string_view id) { SetEntryPart(id, "Button", false); }

void ShopManager::InitMonster() {
    if (!game || !monsterEntry || !gridMonster || monstersBuilt_) return;
    Scene& scene = gameObject().scene();
    const auto& rows = game->monsterArray;
    for (size_t row = 0; row < rows.size(); ++row) {
        UiPicture::Set(W::Child(monsterEntry, "MonsterTexture"), rows[row].texture1Path);
        Show(W::Child(monsterEntry, "MonsterTexture"), false);
        W::SetText(monsterEntry, "Money/Label", fmt::format("{} G", rows[row].up_money));
        Show(W::Child(monsterEntry, "Button/Label"), false);
        monsterEntry->name = EntryId(row);
        GameObject& copy = scene.Instantiate(*monsterEntry, &gridMonster->transform());
        auto* buyer = copy.GetComponent<ShopMonsterManager>();
        if (!buyer) buyer = &copy.AddComponent<ShopMonsterManager>();
        buyer->game = game;
        if (GameObject* button = W::Child(&copy, "Button"))
            if (auto* press = button->GetComponent<Button>()) press->onClick = [buyer] { buyer->ClickUp(); };
        copy.SetActive(true);
    }
    monstersBuilt_ = true;
    MonsterUpdate();
    ShowMonsterPage(std::max(0, game->GetMonsterLevel()) / kMonstersPerPage);
}

// Draws the state MonsterUpdate gives for level 1, without touching price colours: row 0 bought,
// row 1 open, the rest locked.
void ShopManager::MonsterInit() {
    if (!game) return;
    for (size_t row = 0; row < game->monsterArray.size(); ++row) {
        const std::string id = EntryId(row);
        EnableUpButton(id);
        DisableMonster(id);
        LockMonster(id);
    }
    DisableUpButton(EntryId(0));
    EnableMonster(EntryId(0));
    UnlockMonster(EntryId(1));
}

void ShopManager::MonsterUpdate() {
    if (!game) return;
    const auto rows = game->monsterArray.size();
    // Clamped before the cast, since a negative level would turn into a huge size_t and mark each
    // row bought. At level 3, rows 0 to 2 are bought, row 3 is open and the rest are locked; when
    // the level equals the row count, nothing is open.
    const auto level = static_cast<size_t>(std::clamp<int32_t>(game->GetMonsterLevel(), 0, static_cast<int32_t>(rows)));
    for (size_t row = 0; row < rows; ++row) {
        const std::string id = EntryId(row);
        const bool short_ = game->coinAmount < game->monsterArray[row].up_money;
        W::SetTextColor(MonsterEntry(id), "Money/Label", short_ ? unaffordableColor : affordableColor);
        if (row < level) {
            DisableUpButton(id);
            EnableMonster(id);
        } else {
            EnableUpButton(id);
            DisableMonster(id);
            if (row == level)
                UnlockMonster(id);
            else
                LockMonster(id);
        }
    }
}

void ShopManager::ShowMonsterPage(int page) {
    if (!game || !gridMonster) return;
    const int rows = static_cast<int>(game->monsterArray.size());
    // Rounds up: 10 rows at 4 a page would give (10 + 3) / 4 = 3 pages. The minimum of 1 keeps the
    // clamp range valid for an empty table, which then reads "1 / 1".
    const int pages = std::max(1, (rows + kMonstersPerPage - 1) / kMonstersPerPage);
    monsterPage = std::clamp(page, 0, pages - 1);
    for (int row = 0; row < rows; ++row)
        SetEntryPart(EntryId(static_cast<size_t>(row)), "", row / kMonstersPerPage == monsterPage);
    if (auto* grid = gridMonster->GetComponent<Grid>()) grid->Reposition();
    View::SetText(labelMonsterPage, fmt::format("{} / {}", monsterPage + 1, pages));
}

}  // namespace wk
