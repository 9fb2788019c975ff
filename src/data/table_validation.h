#pragma once
// The rules the shipped tables keep beyond their column layout.
#include <string>
#include <vector>

#include "data/table_records.h"

namespace wk {

// Every broken rule as one readable line; empty when the three tables hold together.
std::vector<std::string> ValidateTables(const std::vector<MonsterProperty>& monsters, const std::vector<ITEM>& items,
                                        const std::vector<CharacterProperty>& characters);

}  // namespace wk
