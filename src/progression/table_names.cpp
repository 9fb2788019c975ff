#include "progression/table_names.h"

#include <algorithm>
#include <iterator>

#include "field/view_seam.h"

namespace wk {

namespace {
std::string KeyOf(std::string_view prefix, std::string_view tableName) {
    std::string key(prefix);
    std::copy_if(tableName.begin(), tableName.end(), std::back_inserter(key), [](char c) { return c != ' '; });
    return key;
}

// A key with no text comes back as itself; the player then reads the table name rather than the key.
std::string Shown(const std::string& key, const std::string& tableName) {
    std::string text = Text::Get(key);
    return text == key ? tableName : text;
}
}  // namespace

std::string TableNames::ItemKey(std::string_view tableName) { return KeyOf("Item_", tableName); }
std::string TableNames::MonsterKey(std::string_view tableName) { return KeyOf("Monster_", tableName); }
std::string TableNames::Item(const ITEM& item) { return Shown(ItemKey(item.name), item.name); }
std::string TableNames::Monster(const MonsterProperty& monster) {
    return Shown(MonsterKey(monster.name), monster.name);
}

}  // namespace wk
