#pragma once
// The shop's item tab: the chosen equipment slot, its upgrade to the next item of its chain and the roll of
// its two options, both paid in gold, and the description of the worn item.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace wk {

class GameManager;
class GameObject;
class ShopManager;
struct EquipmentSlot;

class ItemTabManager final : public ComponentT<ItemTabManager> {
public:
    static ItemTabManager* instance;

    GameManager* game = nullptr;
    ShopManager* shop = nullptr;
    std::string selectedType = "weapon";
    std::string description;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SelectWeapon() { Select("weapon"); }
    void SelectArmor() { Select("armor"); }
    void SelectHelmet() { Select("helmet"); }
    void SelectPants() { Select("pants"); }
    void SelectGloves() { Select("gloves"); }
    void SelectShield() { Select("shield"); }
    void SelectShoes() { Select("shoes"); }
    // Selects a slot by name and refreshes the panel for it; an unknown name changes nothing.
    void Select(std::string_view slotName);
    // Upgrades the selected slot to the next item of its chain, for its price; "NoMoreItem" at the chain's end.
    void ClickUp();
    // Rolls both options of the selected slot anew, for twice the worn item's price.
    void AddOption();
    // Selects the first of weapon, shield, helmet, armor, pants and shoes whose upgrade the gold covers.
    void AutoItemSelect();
    // Composes `description` for the item whose picture the object shows, with the worn slot's option lines.
    void SetDescription(GameObject* object);

private:
    const EquipmentSlot* Selected() const;
    bool CheckMoney(int64_t price) const;
};

}  // namespace wk
