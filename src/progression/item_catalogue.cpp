/*
 * Finds rows of the item table by id or name with a linear scan and answers a miss with an empty
 * or zero value instead of an error.
 */
#include "progression/item_catalogue.h"

#include "platform/core/log.h"

namespace wk {

namespace {
// Returns a pointer into the caller's vector, valid only until that vector changes.
const ITEM* ById(const std::vector<ITEM>& items, int32_t id) {
    for (const ITEM& item : items)
        if (item.id == id) return &item;
    return nullptr;
}
}  // namespace

std::string_view ItemCatalogue::FindItemTexture(const std::vector<ITEM>& items, int32_t id) {
    if (const ITEM* item = ById(items, id)) return item->itemTexturePath;
    Log::Debug("Item Texture is Nullid : {}", id);
    return {};
}

int32_t ItemCatalogue::FindRequireMoney(const std::vector<ITEM>& items, int32_t id) {
    const ITEM* item = ById(items, id);
    // A missing id and a free item both give 0, so callers can't tell them apart by price.
    return item ? item->price : 0;
}

ITEM ItemCatalogue::FindItem(const std::vector<ITEM>& items, std::string_view name) {
    for (const ITEM& item : items)
        if (item.name == name) return item;
    return ITEM{};
}

bool ItemCatalogue::IsSameType(const std::vector<ITEM>& items, int32_t id1, int32_t id2, bool endless) {
    const ITEM* first = ById(items, id1);
    const ITEM* second = ById(items, id2);
    if (!first || !second) return false;
    // Endless compares the type alone, so there a chain may run on across subtypes.
    return first->type == second->type && (endless || first->subtype == second->subtype);
}

}  // namespace wk
