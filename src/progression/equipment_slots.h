#pragma once
// The equipment slots as the item tab shows them: the slot's name, the hero's slot, the item type that fits
// it, its entry on the panel, its two option labels and the mode that shows it.
#include <array>
#include <cstdint>
#include <string_view>

#include "combat/character_manager.h"

namespace wk {

struct EquipmentSlot {
    enum class Mode { Both, Story, Endless };
    std::string_view name;
    EquipSlot slot;
    int32_t type;
    std::string_view entry;
    std::string_view option1Label;
    std::string_view option2Label;
    Mode mode;

    bool ShownIn(bool endless) const { return mode == Mode::Both || (mode == Mode::Endless) == endless; }
};

namespace EquipmentSlots {
// The seven slots in the order the panel lists them.
const std::array<EquipmentSlot, 7>& All();
// The slot of that name, or nullptr.
const EquipmentSlot* ByName(std::string_view name);
// The slot whose items have that type, or nullptr.
const EquipmentSlot* ByType(int32_t type);
}  // namespace EquipmentSlots

}  // namespace wk
