#include "progression/item_tab_manager.h"

#include "field/achievement_seam.h"

#include <fmt/format.h>

#include <array>

#include "combat/character_manager.h"
#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "play/game_manager.h"
#include "progression/equipment_slots.h"
#include "progression/shop_manager.h"
#include "progression/shop_widgets.h"
#include "progression/ui_picture.h"

namespace wk {

ItemTabManager* ItemTabManager::instance = nullptr;

namespace {
namespace W = ShopWidgets;
constexpr float kNoticeSeconds = 1.f;
constexpr std::array<std::string_view, 6> kAutoSelectOrder{"weapon", "shield", "helmet", "armor", "pants", "shoes"};
}  // namespace

void ItemTabManager::Awake() { instance = this; }

void ItemTabManager::OnDestroy() {
    // Another tab may have set the pointer in its own Awake by now; only the current holder clears
    // it.
    if (instance == this) instance = nullptr;
}

void ItemTabManager::Start() {
    if (shop) SelectWeapon();
}

const EquipmentSlot* ItemTabManager::Selected() const { return EquipmentSlots::ByName(selectedType); }

// A price of 0 counts as not affordable, because FindRequireMoney also gives 0 for an id that
// doesn't exist. AutoItemSelect thus passes over a slot whose next id is missing.
bool ItemTabManager::CheckMoney(int64_t price) const { return game && price != 0 && game->coinAmount >= price; }

void ItemTabManager::Select(std::string_view slotName) {
    const EquipmentSlot* slot = EquipmentSlots::ByName(slotName);
    if (!shop) return;
    if (slot) {
        const bool endless = game && game->isEndlessMode;
        for (const EquipmentSlot& other : EquipmentSlots::All())
            if (other.ShownIn(endless))
                Show(W::Child(W::Child(shop->objItemPanel, other.entry), "SelectedBox"), &other == slot);
    }
    shop->SelectedItemUpdate(slotName);
    if (!slot) return;
    selectedType = slot->name;
    SetDescription(W::Child(shop->objItemPanel, fmt::format("{}/Texture", slot->entry)));
    shop->SetItemInfo(description);
    shop->SelectedOptionMoney(slotName);
    shop->PurseUpdate();
}

void ItemTabManager::ClickUp() {
    const EquipmentSlot* slot = Selected();
    CharacterManager* hero = Hero();
    if (!slot || !hero || !shop || !game) return;
    const int32_t id = hero->GetSlotID(slot->slot);
    // The items of a chain have consecutive ids: worn item 12 can only become 13. The chain ends
    // where the next id is missing or of another kind.
    if (!shop->IsSameType(id, id + 1)) {
        game->DisplayError(Text::Get("NoMoreItem"), kNoticeSeconds);
        return;
    }
    const int32_t price = shop->FindRequireMoney(id + 1);
    // Payment comes before any change to the slot, so a refusal can simply return.
    if (!game->SpendMoney(price)) {
        // A price of 0 is refused silently by the purse: the chain has nothing to sell.
        if (price == 0) game->DisplayError(Text::Get("NoMoreItem"), kNoticeSeconds);
        return;
    }
    hero->SetSlotID(slot->slot, id + 1);
    shop->ItemUpdate();
    shop->SelectedItemUpdate(slot->name);
    game->AddGradeCount();
    Sound::PlayEffect("sfx_se_ui_spend_money_01");
    // The new item starts without options.
    hero->InitSlotOption(slot->slot);
    // Runs after the options are cleared, so the rebuilt description has no lines from the old
    // item.
    Select(slot->name);
    ShopManager::Pulse(W::Child(shop->objItemPanel, "UpgradeButton"));
}

void ItemTabManager::AddOption() {
    const EquipmentSlot* slot = Selected();
    CharacterManager* hero = Hero();
    if (!slot || !hero || !shop || !game) return;
    const int32_t id = hero->GetSlotID(slot->slot);
    // The option achievements count presses, refused ones included, and rolls.
    Achievement::AddOptionPressed();
    // The price depends on the worn item's id; when the purse refuses, the old options stay.
    if (!game->SpendMoney(shop->OptionPrice(id))) return;
    hero->AddSlotOption(slot->slot, id);
    Achievement::OptionRolled();
    Select(slot->name);
    Sound::PlayEffect("sfx_se_ui_addoption_01");
    ShopManager::Pulse(W::Child(shop->objItemPanel, "OptionButton"));
}

void ItemTabManager::AutoItemSelect() {
    CharacterManager* hero = Hero();
    if (!hero || !shop) return;
    for (std::string_view name : kAutoSelectOrder) {
        const EquipmentSlot* slot = EquipmentSlots::ByName(name);
        // Every name in the order list is in the slot table, so the pointer needs no check. A name
        // added to the list must be in the table too.
        if (CheckMoney(shop->FindRequireMoney(hero->GetSlotID(slot->slot) + 1))) {
            Select(name);
            return;
        }
    }
}

// Works back from the picture's name to the item and leaves the text empty when the type is
// neither weapon nor armour. A weapon shows a range from data1 to data2, the other types a single
// value.
void ItemTabManager::SetDescription(GameObject* object) {
    description.clear();
    if (!shop) return;
    const ITEM item = shop->FindItem(UiPicture::NameOf(object));
    if (item.type == CharacterManager::kTypeWeapon)
        description = fmt::format("{} : {} - {}", Text::Get("Atk"), item.data1, item.data2);
    else if (item.type >= CharacterManager::kTypeArmor && item.type <= CharacterManager::kTypeGloves)
        description = fmt::format("{} : {}", Text::Get("Def"), item.data1);
    else
        return;
    const Transform* parent = transform().parent();
    if (parent && parent->gameObject().name == "UpgradeItem") return;
    const EquipmentSlot* slot = EquipmentSlots::ByType(item.type);
    CharacterManager* hero = Hero();
    if (!slot || !hero) return;
    const std::array<std::string_view, 2> labels{slot->option1Label, slot->option2Label};
    // Options are numbered from 1 while the labels are indexed from 0. An option at 0 adds no
    // line; a first option of 5 on armor adds the Health text followed by "+5%".
    for (int which : {1, 2}) {
        const int32_t value = hero->GetOption(slot->slot, which);
        if (value > 0)
            description += fmt::format("\n{} +{}%", Text::Get(labels[static_cast<size_t>(which - 1)]), value);
    }
}

}  // namespace wk
