// The item-table lookups and the item panel's display: worn items, the next item of the slot's chain, prices.
#include <fmt/format.h>

#include "combat/character_manager.h"
#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "play/game_manager.h"
#include "progression/equipment_slots.h"
#include "progression/item_catalogue.h"
#include "progression/price_text.h"
#include "progression/shop_manager.h"
#include "progression/shop_widgets.h"
#include "progression/table_names.h"
#include "progression/ui_picture.h"

namespace wk {

namespace {
namespace W = ShopWidgets;
// Shows the worn item of a slot beside the one that would follow it, with prices coloured by what
// the run's coins can pay. Slots are found by name in the equipment table, the hero supplies the
// worn id, and the run's item table supplies textures, names and prices. An upgrade is always the
// item with the next id, provided it counts as the same type. `ShowSlot` does the drawing, and
// `SelectedItemUpdate` adds the sound for a selection made by the player.
constexpr int64_t kOptionPriceFactor = 2;
// Gives the lookups an empty table to search while `game` is null.
const std::vector<ITEM> kNoItems;

// What an item gives, as the shop states it: attack range for weapons, the knockback range of their first option
// for gloves (which give no defence), defence for the rest.
std::string ItemStat(const ITEM& item) {
    if (item.type == CharacterManager::kTypeWeapon) return fmt::format("{}-{}", item.data1, item.data2);
    if (item.type == CharacterManager::kTypeGloves) return fmt::format("{}-{}%", item.data3, item.data4);
    return std::to_string(item.data1);
}
std::string_view StatKey(const ITEM& item) {
    if (item.type == CharacterManager::kTypeWeapon) return "Atk";
    return item.type == CharacterManager::kTypeGloves ? "Knockback" : "Def";
}
}  // namespace

// --- Lookups ---

std::string_view ShopManager::FindItemTexture(int32_t id) const {
    return ItemCatalogue::FindItemTexture(game ? game->itemArray : kNoItems, id);
}

int32_t ShopManager::FindRequireMoney(int32_t id) const {
    return ItemCatalogue::FindRequireMoney(game ? game->itemArray : kNoItems, id);
}

ITEM ShopManager::FindItem(std::string_view name) const {
    return ItemCatalogue::FindItem(game ? game->itemArray : kNoItems, name);
}

bool ShopManager::IsSameType(int32_t id1, int32_t id2) const {
    // Without a game there is no table to compare in, so the answer is false. The mode is passed
    // along because the comparison takes it into account.
    return game && ItemCatalogue::IsSameType(game->itemArray, id1, id2, game->isEndlessMode);
}

// Widens before multiplying: a price of 1,500,000,000 doubles to 3,000,000,000, which a 32-bit
// integer cannot hold.
int64_t ShopManager::OptionPrice(int32_t id) const { return kOptionPriceFactor * int64_t{FindRequireMoney(id)}; }

// --- Item panel ---

void ShopManager::InitItemPanel() {
    const bool endless = game && game->isEndlessMode;
    for (const EquipmentSlot& slot : EquipmentSlots::All()) {
        GameObject* entry = W::Child(objItemPanel, slot.entry);
        Show(W::Child(entry, "SelectedBox"), slot.slot == EquipSlot::Weapon);
        Show(entry, slot.ShownIn(endless));
    }
}

void ShopManager::ItemUpdate() {
    CharacterManager* hero = Hero();
    if (!hero) return;
    const bool endless = game && game->isEndlessMode;
    // Slots the mode does not use are skipped, matching the entries `InitItemPanel` hides.
    for (const EquipmentSlot& slot : EquipmentSlots::All())
        if (slot.ShownIn(endless))
            UiPicture::Set(W::Child(objItemPanel, W::Formatted("{}/Texture", slot.entry).view()),
                           FindItemTexture(hero->GetSlotID(slot.slot)));
}

void ShopManager::ShowSlot(std::string_view type) {
    const EquipmentSlot* slot = EquipmentSlots::ByName(type);
    CharacterManager* hero = Hero();
    if (!slot || !hero || !game) return;
    const int32_t id = hero->GetSlotID(slot->slot);
    const ITEM& worn = game->FindItem(id);
    UiPicture::Set(W::Child(objItemPanel, "SelectedItem/Texture"), FindItemTexture(id));
    W::SetText(objItemPanel, "SelectedItem/Name", TableNames::Item(worn));
    if (IsSameType(id, id + 1)) {
        const ITEM& next = game->FindItem(id + 1);
        const int32_t price = FindRequireMoney(id + 1);
        UiPicture::Set(W::Child(objItemPanel, "UpgradeItem/Texture"), FindItemTexture(id + 1));
        W::SetText(objItemPanel, "UpgradeItem/Name", TableNames::Item(next));
        W::SetText(objItemPanel, "Money/Label", PriceText::Gold(price));
        W::SetTextColor(objItemPanel, "Money/Label", game->coinAmount < price ? unaffordableColor : affordableColor);
        W::SetText(objItemPanel, "Gain",
                   W::Formatted("{} {} → {}", Text::Find(StatKey(worn)), ItemStat(worn), ItemStat(next)).view());
    } else {
        UiPicture::Set(W::Child(objItemPanel, "UpgradeItem/Texture"), "");
        W::SetText(objItemPanel, "UpgradeItem/Name", Text::Get("NoMoreItem"));
        W::SetText(objItemPanel, "Money/Label", "0 G");
        W::SetTextColor(objItemPanel, "Money/Label", affordableColor);
        W::SetText(objItemPanel, "Gain", W::Formatted("{} {}", Text::Find(StatKey(worn)), ItemStat(worn)).view());
    }
    Show(W::Child(objItemPanel, "UpgradeButton"), IsSameType(id, id + 1));
}

void ShopManager::SelectedItemUpdate(std::string_view type) {
    ShowSlot(type);
    // Plays only while the shop is visible in the scene, so filling the panel while it is closed
    // makes no sound.
    if (game && game->objShop && game->objShop->activeInHierarchy()) Sound::PlayEffect("sfx_se_ui_shop_item_select_01");
}

void ShopManager::SelectedOptionMoney(std::string_view type) {
    const EquipmentSlot* slot = EquipmentSlots::ByName(type);
    CharacterManager* hero = Hero();
    // Falls back to item id 0 when the slot name is unknown or there is no hero, so the label is
    // still written.
    const int64_t price = slot && hero ? OptionPrice(hero->GetSlotID(slot->slot)) : OptionPrice(0);
    W::SetText(objItemPanel, "OptionMoney/Label", PriceText::Gold(price));
    // Compares in 64 bits, since the doubled price can exceed the 32-bit range. With no game the
    // price keeps the affordable colour.
    const bool short_ = game && game->coinAmount < price;
    W::SetTextColor(objItemPanel, "OptionMoney/Label", short_ ? unaffordableColor : affordableColor);
}

void ShopManager::SetItemInfo(std::string_view infoText) { W::SetText(objItemPanel, "ItemInfo/Label", infoText); }

}  // namespace wk
