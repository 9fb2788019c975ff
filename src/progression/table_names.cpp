#include "progression/table_names.h"

#include <algorithm>
#include <iterator>

#include "field/view_seam.h"

namespace wk {

namespace {
constexpr size_t kKeyRoom = 64;

void AppendWithoutSpaces(std::string& key, std::string_view tableName) {
    std::copy_if(tableName.begin(), tableName.end(), std::back_inserter(key), [](char c) { return c != ' '; });
}

std::string KeyOf(std::string_view prefix, std::string_view tableName) {
    std::string key(prefix);
    AppendWithoutSpaces(key, tableName);
    return key;
}

// A key with no text comes back as itself; the player then reads the table name rather than the key. The key is
// built in one text kept from call to call.
std::string_view Shown(std::string_view prefix, std::string_view tableName) {
    static std::string key = std::string(kKeyRoom, ' ');
    key.assign(prefix);
    AppendWithoutSpaces(key, tableName);
    const std::string_view text = Text::Find(key);
    return text == key ? tableName : text;
}
}  // namespace

std::string TableNames::ItemKey(std::string_view tableName) { return KeyOf("Item_", tableName); }
std::string TableNames::MonsterKey(std::string_view tableName) { return KeyOf("Monster_", tableName); }
std::string_view TableNames::Item(const ITEM& item) { return Shown("Item_", item.name); }
std::string_view TableNames::Monster(const MonsterProperty& monster) { return Shown("Monster_", monster.name); }

}  // namespace wk
