// The shop's tabs, the character and potion panels, the purse and the refresh.
#include "progression/shop_manager.h"

#include <fmt/format.h>
#include <array>
#include <vector>

#include "combat/character_manager.h"
#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_sprite.h"
#include "play/game_manager.h"
#include "progression/item_tab_manager.h"
#include "progression/price_text.h"
#include "progression/shop_widgets.h"

namespace wk {

// Turns the hero's gems, attributes and potions and the run's coins into label texts, colours and
// button visibility, and hands purchases back to the hero. The hero is looked up through its
// singleton on each use, so an absent hero makes a method skip its work. `Start` fills the panels
// and opens a tab; later `RefreshShop` redraws them from current state and ends with the purse.
// `ChangePanelForEndless` swaps the panel behind `objCharPanel`, which is why the other methods
// reach the attribute rows only through that pointer.
ShopManager* ShopManager::instance = nullptr;

namespace {
namespace W = ShopWidgets;
using CM = CharacterManager;

// One attribute row: its panel child, the hero's value, the price column, the raise, and what the raise gives.
struct AttributeRow {
    std::string_view name;
    // Member pointers let one loop read, price and raise four different attributes without a
    // branch for each.
    int32_t CM::*value;
    int32_t CharacterProperty::*price;
    void (CM::*raise)();
    std::string_view statKey;
    std::string_view unit;
    // Gives the stat as it would be at an attribute value, so the same function yields both the
    // present figure and the one after a raise.
    int32_t (*statAt)(const CM&, int32_t);
};
// The order is the row number `RaiseAttribute` takes, so reordering entries changes which
// attribute a button raises. The critical chance shifts the present rate by the difference in
// dexterity: with a rate of 12 at dexterity 7, asking for 8 gives 13.
constexpr std::array<AttributeRow, 4> kRows{{
    {"strLabel", &CM::str, &CharacterProperty::strMoney, &CM::UpStr, "Atk", "",
     [](const CM& h, int32_t a) { return h.Row(a).p_atk; }},
    {"dexLabel", &CM::dex, &CharacterProperty::dexMoney, &CM::UpDex, "CriticalChance", "%",
     [](const CM& h, int32_t a) { return h.rateCritical + a - h.dex; }},
    {"intLabel", &CM::intel, &CharacterProperty::intMoney, &CM::UpInt, "SkillAttack", "",
     [](const CM& h, int32_t a) { return h.SkillAtkAt(a); }},
    {"hpLabel", &CM::end, &CharacterProperty::hpMoney, &CM::UpEnd, "Health", "",
     [](const CM& h, int32_t a) { return h.HpMaxAt(a); }},
}};
// Caps the pips lit in a row; an attribute may be higher than this.
constexpr int32_t kSlotsPerMode = 20;
}  // namespace

void ShopManager::Awake() { instance = this; }

void ShopManager::OnDestroy() {
    // Clears the pointer only if it is still this shop, so destroying an older one does not drop a
    // newer one that has already registered.
    if (instance == this) instance = nullptr;
}

// The weapon slot is selected here to match the selection box `InitItemPanel` shows. `SpreadTabs`
// counts active tabs, so a tab must be hidden before this runs to be left out of the row.
void ShopManager::Start() {
    InitItemPanel();
    CharacterUpdate();
    ItemUpdate();
    SelectedItemUpdate("weapon");
    if (game && !game->isLevelupMode) InitMonster();
    SpreadTabs();
    ChangeTab(tabType);
}

void ShopManager::SpreadTabs() {
    // The tabs the run offers share the row evenly (the monster tab is hidden while levels rise by themselves).
    constexpr float kRowWidth = 648, kGap = 6;
    std::vector<GameObject*> shown;
    for (GameObject* tab : {objCharTab, objItemTab, objPotionTab, objMonsterTab})
        if (tab && tab->activeSelf()) shown.push_back(tab);
    // Also keeps the division below from having a zero divisor.
    if (shown.empty()) return;
    const float width = kRowWidth / static_cast<float>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const Vector3 at = shown[i]->transform().localPosition();
        // Centres each tab in its share of a row centred on zero. Three tabs get 216 each and sit
        // at -216, 0 and 216, with sprites 210 wide; four get 162 each and start at -243.
        shown[i]->transform().SetLocalPosition({-kRowWidth / 2 + width * (i + 0.5f), at.y, at.z});
        if (auto* sprite = shown[i]->GetComponent<UiSprite>()) sprite->width = width - kGap;
    }
}

// --- Tabs ---

void ShopManager::ClickCharTab() { ChangeTab(tabType = kCharTab); }
void ShopManager::ClickItemTab() { ChangeTab(tabType = kItemTab); }
void ShopManager::ClickPotionTab() { ChangeTab(tabType = kPotionTab); }
void ShopManager::ClickMonsterTab() { ChangeTab(tabType = kMonsterTab); }

void ShopManager::ShowItemTabOnBestBuy() {
    ClickItemTab();
    if (ItemTabManager::instance) ItemTabManager::instance->AutoItemSelect();
}

void ShopManager::ChangeTab(int temp) {
    Sound::PlayEffect("sfx_se_ui_shop_tab_touch_01");
    if (temp < kCharTab || temp > kMonsterTab) return;
    const std::array<GameObject*, 4> tabs{objCharTab, objItemTab, objPotionTab, objMonsterTab};
    const std::array<GameObject*, 4> panels{objCharPanel, objItemPanel, objPotionPanel, objMonsterPanel};
    for (int t = kCharTab; t <= kMonsterTab; ++t) {
        W::SetTint(tabs[static_cast<size_t>(t)], t == temp ? activeColor : disableColor);
        Show(panels[static_cast<size_t>(t)], t == temp);
    }
}

// --- Character panel ---

void ShopManager::CharacterUpdate() {
    CharacterManager* hero = Hero();
    if (!hero || !game) return;
    if (game->charArray.empty()) game->LoadChars();
    const int32_t max = hero->GetMaxLevel();
    for (const AttributeRow& row : kRows) {
        GameObject* entry = W::Child(objCharPanel, row.name);
        if (!entry) continue;
        const int32_t a = hero->*row.value;
        const bool canRaise = a + 1 <= max;
        const int32_t price = canRaise ? hero->Row(a + 1).*row.price : 0;
        W::SetText(entry, "Money/Label", std::to_string(price));
        W::SetTextColor(entry, "Money/Label", hero->GetGem() < price ? unaffordableColor : affordableColor);
        Show(W::Child(entry, "Button"), canRaise);
        Show(W::Child(entry, "Money"), canRaise);
        const std::string_view stat = Text::Find(row.statKey);
        const int32_t now = row.statAt(*hero, a);
        if (canRaise)
            W::SetText(entry, "Gain",
                       W::Formatted("{} {}{} → {}{}", stat, now, row.unit, row.statAt(*hero, a + 1), row.unit).view());
        else
            W::SetText(entry, "Gain", W::Formatted("{} {}{}", stat, now, row.unit).view());
        for (int32_t pip = 1; pip <= std::min(a, kSlotsPerMode); ++pip)
            W::SetTint(W::Child(entry, std::to_string(pip)), LvUpColor);
    }
    PurseUpdate();
}

void ShopManager::RaiseAttribute(int row) {
    CharacterManager* hero = Hero();
    if (!hero || row < 0 || row >= static_cast<int>(kRows.size())) return;
    const AttributeRow& r = kRows[static_cast<size_t>(row)];
    // The raise returns nothing, so success is judged by comparing the value before and after; a
    // refused raise gives no pulse.
    const int32_t before = hero->*r.value;
    (hero->*r.raise)();
    if (hero->*r.value > before) Pulse(W::Child(objCharPanel, r.name));
}

void ShopManager::ChangePanelForEndless() {
    if (!objChar2Panel || objCharPanel == objChar2Panel) return;
    const bool showing = objCharPanel && objCharPanel->activeSelf();
    Show(objCharPanel, false);
    Show(objChar2Panel, showing);
    objCharPanel = objChar2Panel;
}

// --- Potion panel ---

int32_t ShopManager::GetRequiredGemHPPotion() const { return game ? game->GetRequiredGemHPPotion() : 0; }
int32_t ShopManager::GetRequiredGemManaPotion() const { return game ? game->GetRequiredGemManaPotion() : 0; }

void ShopManager::PotionUpdate() {
    CharacterManager* hero = Hero();
    if (!hero) return;
    const int32_t hpPrice = GetRequiredGemHPPotion(), manaPrice = GetRequiredGemManaPotion();
    W::SetText(objPotionPanel, "hpLabel/HPPotion/Label", std::to_string(hero->GetHPPotion()));
    W::SetText(objPotionPanel, "hpLabel/Money/Label", std::to_string(hpPrice));
    W::SetTextColor(objPotionPanel, "hpLabel/Money/Label",
                    hero->GetGem() < hpPrice ? unaffordableColor : affordableColor);
    W::SetText(objPotionPanel, "manaLabel/ManaPotion/Label", std::to_string(hero->GetManaPotion()));
    W::SetText(objPotionPanel, "manaLabel/Money/Label", std::to_string(manaPrice));
    W::SetTextColor(objPotionPanel, "manaLabel/Money/Label",
                    hero->GetGem() < manaPrice ? unaffordableColor : affordableColor);
    PurseUpdate();
}

void ShopManager::BuyPotion(bool health) {
    CharacterManager* hero = Hero();
    if (!hero) return;
    const int32_t before = health ? hero->GetHPPotion() : hero->GetManaPotion();
    if (health)
        hero->BuyHPPotion();
    else
        hero->BuyManaPotion();
    // Counts the potions again to learn whether the purchase went through, and pulses only if it
    // did.
    const int32_t after = health ? hero->GetHPPotion() : hero->GetManaPotion();
    if (after > before) Pulse(W::Child(objPotionPanel, health ? "hpLabel" : "manaLabel"));
}

// --- The whole shop ---

void ShopManager::PurseUpdate() {
    // Gold comes from the run and gems from the hero, so either label can be updated while the
    // other's owner is absent.
    if (game) View::SetText(labelGold, PriceText::Grouped(game->coinAmount));
    if (CharacterManager* hero = Hero()) View::SetText(labelGem, PriceText::Grouped(hero->GetGem()));
}

void ShopManager::RefreshShop() {
    CharacterUpdate();
    ItemUpdate();
    PotionUpdate();
    // Keeps the player's current slot through a refresh, with the weapon as the default when no
    // item tab manager exists.
    const std::string selected = ItemTabManager::instance ? ItemTabManager::instance->selectedType : "weapon";
    ShowSlot(selected);
    SelectedOptionMoney(selected);
    if (monstersBuilt_) MonsterUpdate();
    // Without a hero the panel updates above return before reaching their own purse update, so
    // this call is what still writes the gold.
    PurseUpdate();
}

void ShopManager::ShowNotice(std::string_view text, float seconds) {
    if (!labelNotice) return;
    W::SetText(labelNotice, "Label", text);
    labelNotice->SetActive(true);
    // On real time: the shop opened during play stands the run's time still.
    StartCoroutine(HideNoticeLater(++noticesShown_, seconds));
}

Task ShopManager::HideNoticeLater(uint32_t shown, float seconds) {
    co_await WaitForRealSeconds{seconds};
    if (shown == noticesShown_ && labelNotice) labelNotice->SetActive(false);
}

void ShopManager::Pulse(GameObject* object) { View::PlayAnimation(object, kPulseClip); }

}  // namespace wk
