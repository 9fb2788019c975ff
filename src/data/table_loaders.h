#pragma once
// Turns the split shipped tables into records. A malformed table is reported, never thrown.
#include <string_view>
#include <vector>

#include "data/csv_grid.h"
#include "data/table_load.h"
#include "data/table_records.h"

namespace wk {

// Monsters climb to level 63, and other code looks rows up by level - 1 and by id - 1000.
inline constexpr int kMonsterRowsNeeded = 63;
inline constexpr int kFirstMonsterId = 1000;
// Attribute values run from 0 to 20, and row a + 1 prices the raise from a.
inline constexpr int kCharacterRowsNeeded = 21;

// One record per line, or the first bad cell; fewer than 63 rows or row k not level k + 1, id 1000 + k is an error.
TableLoad<std::vector<MonsterProperty>> LoadMonsterData(const CsvGrid& grid, std::string_view fileName);
TableLoad<std::vector<MonsterProperty>> LoadMonsterData(std::string_view csvText, std::string_view fileName);

// One record per line, or the first bad cell.
TableLoad<std::vector<ITEM>> LoadItemData(const CsvGrid& grid, std::string_view fileName);
TableLoad<std::vector<ITEM>> LoadItemData(std::string_view csvText, std::string_view fileName);

// One record per line, or the first bad cell; fewer than 21 rows is an error.
TableLoad<std::vector<CharacterProperty>> LoadCharacterData(const CsvGrid& grid, std::string_view fileName);
TableLoad<std::vector<CharacterProperty>> LoadCharacterData(std::string_view csvText, std::string_view fileName);

}  // namespace wk
