#pragma once
// The shop panel of the play scene: four tabs (character, item, potion, monster), the item-table lookups the
// shop, the hero and the tooltips share, and the refresh after every purchase. It holds no progress of its
// own: it shows the hero's and the run's state and calls their owners to spend and to change values.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/table_records.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "play/shop_hooks.h"

namespace wk {

class CharacterManager;
class GameManager;
class GameObject;

class ShopManager final : public ComponentT<ShopManager>, public ShopHooks {
public:
    static ShopManager* instance;

    static constexpr int kCharTab = 0, kItemTab = 1, kPotionTab = 2, kMonsterTab = 3;
    // Monster entries shown at once on the monster tab.
    static constexpr int kMonstersPerPage = 12;
    static constexpr std::string_view kPulseClip = "pulse";

    GameManager* game = nullptr;
    GameObject* objCharPanel = nullptr;
    GameObject* objChar2Panel = nullptr;
    GameObject* objItemPanel = nullptr;
    GameObject* objMonsterPanel = nullptr;
    GameObject* objPotionPanel = nullptr;
    GameObject* objCharTab = nullptr;
    GameObject* objItemTab = nullptr;
    GameObject* objMonsterTab = nullptr;
    GameObject* objPotionTab = nullptr;
    GameObject* gridMonster = nullptr;
    GameObject* monsterEntry = nullptr;
    // The purse at the top of the shop and the monster tab's page caption.
    GameObject* labelGold = nullptr;
    GameObject* labelGem = nullptr;
    GameObject* labelMonsterPage = nullptr;
    // The notice line over the shop's close button.
    GameObject* labelNotice = nullptr;
    int tabType = kCharTab;
    int monsterPage = 0;
    Color activeColor{83 / 255.f, 167 / 255.f, 171 / 255.f, 1.f};
    Color disableColor{98 / 255.f, 95 / 255.f, 95 / 255.f, 1.f};
    Color LvUpColor{19 / 255.f, 249 / 255.f, 0.f, 1.f};
    // Prices the player cannot pay now, and those they can.
    Color unaffordableColor{1.f, 0.36f, 0.32f, 1.f};
    Color affordableColor{1.f, 1.f, 1.f, 1.f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- Tabs ---
    void ClickCharTab();
    void ClickItemTab();
    void ClickPotionTab();
    void ClickMonsterTab();
    // Shows tab 0…3 and tints the tabs; any other number only plays the tab sound.
    void ChangeTab(int temp);

    // --- Character and potion panels ---
    // Prices, raise buttons, level pips and what each raise gives, for the four attributes.
    void CharacterUpdate();
    // Potions held and the price of the next one.
    void PotionUpdate();
    int32_t GetRequiredGemHPPotion() const;
    int32_t GetRequiredGemManaPotion() const;
    // Raises attribute row 0…3 (strength, dexterity, intelligence, endurance) through the hero.
    void RaiseAttribute(int row);
    // Buys a health or a mana potion through the hero.
    void BuyPotion(bool health);
    void ChangePanelForEndless() override;
    void ShowNotice(std::string_view text, float seconds) override;
    void ShowHeroTab() override { ClickCharTab(); }
    void ShowItemTabOnBestBuy() override;

    // --- Item lookups ---
    std::string_view FindItemTexture(int32_t id) const;
    int32_t FindRequireMoney(int32_t id) const;
    ITEM FindItem(std::string_view name) const;
    bool IsSameType(int32_t id1, int32_t id2) const;

    // --- Item panel ---
    void InitItemPanel();
    void ItemUpdate();
    // The worn item of the slot, what it would become, and the upgrade price.
    void SelectedItemUpdate(std::string_view type);
    // The price of rolling the slot's options: twice the worn item's price.
    void SelectedOptionMoney(std::string_view type);
    void SetItemInfo(std::string_view infoText);
    // Twice the item's price, in 64 bits, as the option price label shows it and the roll charges it.
    int64_t OptionPrice(int32_t id) const;

    // --- Monster tab ---
    void InitMonster();
    void MonsterInit();
    void EnableMonster(std::string_view id);
    void DisableMonster(std::string_view id);
    void UnlockMonster(std::string_view id);
    void LockMonster(std::string_view id);
    void EnableUpButton(std::string_view id);
    void DisableUpButton(std::string_view id);
    // The entries as the monster level has them: bought ones shown, the next one open, the rest locked.
    void MonsterUpdate();
    // Shows page p of the monster entries (clamped to the pages there are).
    void ShowMonsterPage(int page);

    // --- The whole shop ---
    void RefreshShop() override;
    // The purse: gold and gems the player holds.
    void PurseUpdate();
    // Spaces the shown tabs evenly across the row.
    void SpreadTabs();
    // A short swell of a bought row or button.
    static void Pulse(GameObject* object);

private:
    // The slot display without the selection sound, for refreshes after a purchase.
    void ShowSlot(std::string_view type);
    GameObject* MonsterEntry(std::string_view id) const;
    void SetEntryPart(std::string_view id, std::string_view part, bool shown) const;
    // Hides the notice after `seconds` of real time, unless a later notice took its place.
    Task HideNoticeLater(uint32_t shown, float seconds);
    bool monstersBuilt_ = false;
    uint32_t noticesShown_ = 0;
};

}  // namespace wk
