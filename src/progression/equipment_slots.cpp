/*
 * Keeps the equipment slots in one constant table and looks them up by name or item type. Returned
 * pointers lead into that table, so they stay valid for the whole program and can be compared by
 * address, as ItemTabManager::Select does.
 */
#include "progression/equipment_slots.h"

namespace wk {

namespace {
using M = EquipmentSlot::Mode;
using CM = CharacterManager;
// The item panel pairs this order with its own list of positions by index. Pants and gloves share
// one position there, which works because one is Story only and the other Endless only.
constexpr std::array<EquipmentSlot, 7> kSlots{{
    {"weapon", EquipSlot::Weapon, CM::kTypeWeapon, "weaponLabel", "Knockback", "CriticalChance", M::Both},
    {"armor", EquipSlot::Armor, CM::kTypeArmor, "armorLabel", "Health", "Mana", M::Both},
    {"helmet", EquipSlot::Helmet, CM::kTypeHelmet, "helmetLabel", "SkillAttack", "DamageAbsorption", M::Both},
    {"pants", EquipSlot::Pants, CM::kTypePants, "pantsLabel", "Knockback", "SkillAttack", M::Story},
    {"shield", EquipSlot::Shield, CM::kTypeShield, "shieldLabel", "CriticalChance", "Mana", M::Both},
    {"shoes", EquipSlot::Shoes, CM::kTypeShoes, "shoesLabel", "Health", "DamageAbsorption", M::Both},
    {"gloves", EquipSlot::Gloves, CM::kTypeGloves, "glovesLabel", "Knockback", "SkillAttack", M::Endless},
}};
}  // namespace

const std::array<EquipmentSlot, 7>& EquipmentSlots::All() { return kSlots; }

const EquipmentSlot* EquipmentSlots::ByName(std::string_view name) {
    for (const EquipmentSlot& s : kSlots)
        if (s.name == name) return &s;
    return nullptr;
}

const EquipmentSlot* EquipmentSlots::ByType(int32_t type) {
    for (const EquipmentSlot& s : kSlots)
        if (s.type == type) return &s;
    return nullptr;
}

}  // namespace wk
