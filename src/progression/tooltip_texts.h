#pragma once
// What a long press explains: an item's stat and the worn item's options, an artifact's bonus at its level, an
// attribute's meaning, and a monster's combat values. Names read from pictures never throw: a name that is not
// a number, or a number outside the tables, gives an empty text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_records.h"

namespace wk {

class CharacterManager;

namespace TooltipText {
// The whole name read as a decimal number; nullopt for anything else (empty, signs, letters, overflow).
std::optional<int32_t> NumberIn(std::string_view name);
// "Atk : lo - hi" for a weapon, "Def : d" for the rest; then, unless `upgrade`, one line per option above 0 of
// the item the hero wears in that slot. Empty for an item of no slot (type 0: no table row).
std::string Item(const ITEM& item, const CharacterManager* hero, bool upgrade);
// The artifact's description with its level's numbers filled in; empty for a number outside 1…20.
std::string Artifact(int32_t num, int32_t level);
// The artifact's level in the store (0 when absent, and for artifacts without levels).
int32_t ArtifactLevel(int32_t num);
// The monster of the entry named "<id>(Clone)": its name in yellow and its base values; empty for an id that
// is not in the table.
std::string Monster(const std::vector<MonsterProperty>& monsters, std::string_view entryName);
}  // namespace TooltipText

}  // namespace wk
