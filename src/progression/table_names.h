#pragma once
// The names a player reads for the rows of the item and monster tables. The table name stays the row's
// identity (lookups, pictures); what is shown comes from the localisation table.
#include <string>
#include <string_view>

#include "data/table_records.h"

namespace wk {

namespace TableNames {
// The key of an item's shown name: "Item_" and its table name without spaces ("Item_WoodenSword").
std::string ItemKey(std::string_view tableName);
// The key of a monster's shown name: "Monster_" and its table name without spaces ("Monster_RedDragon").
std::string MonsterKey(std::string_view tableName);
// The item's name in the current language; its table name when the key has no text. A view into the
// localisation table or the row, built without allocating: the shop names items on every refresh.
std::string_view Item(const ITEM& item);
// The monster's name in the current language; its table name when the key has no text.
std::string_view Monster(const MonsterProperty& monster);
}  // namespace TableNames

}  // namespace wk
