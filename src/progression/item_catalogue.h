#pragma once
// Lookups in the item table shared by the shop, the item tab and the tooltips; each scans from the first row
// and takes the first match.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_records.h"

namespace wk {

namespace ItemCatalogue {
// The picture path of the item with that id; empty (and a log line) when there is none.
std::string_view FindItemTexture(const std::vector<ITEM>& items, int32_t id);
// The price of the item with that id, or 0.
int32_t FindRequireMoney(const std::vector<ITEM>& items, int32_t id);
// The first item of that name, or an all-zero item.
ITEM FindItem(const std::vector<ITEM>& items, std::string_view name);
// Both ids are items of one type and, in Story, of one subtype too; false when either is missing.
bool IsSameType(const std::vector<ITEM>& items, int32_t id1, int32_t id2, bool endless);
}  // namespace ItemCatalogue

}  // namespace wk
