/*
 * Flattens the typed keys into uniform text rows once, then answers name and cloud lookups from
 * that one list. The pointers it hands out lead into the list and stay valid until program exit,
 * because nothing changes it after it is built.
 */
#include "data/saved_state_catalogue.h"

#include <algorithm>

#include <fmt/format.h>

namespace wk {
namespace {
template <class T>
std::string AsText(const T& value) {
    return fmt::format("{}", value);
}

std::vector<CatalogueEntry> BuildCatalogue() {
    std::vector<CatalogueEntry> rows;
    Saved::ForEachKey([&rows](const auto& key) {
        rows.push_back(
            {key.name, KindOf(key), key.rule, AsText(key.fallback), key.cloudField, AsText(key.cloudFallback)});
    });
    return rows;
}
}  // namespace

const std::vector<CatalogueEntry>& SavedStateCatalogue() {
    // Built on the first call; the language makes concurrent first callers wait until it is
    // complete.
    static const std::vector<CatalogueEntry> catalogue = BuildCatalogue();
    return catalogue;
}

const CatalogueEntry* FindCatalogueEntry(std::string_view name) {
    const auto& catalogue = SavedStateCatalogue();
    const auto found =
        std::find_if(catalogue.begin(), catalogue.end(), [name](const auto& row) { return row.name == name; });
    return found == catalogue.end() ? nullptr : &*found;
}

std::vector<const CatalogueEntry*> CloudSavedGameFields() {
    std::vector<const CatalogueEntry*> fields;
    for (const auto& row : SavedStateCatalogue())
        if (row.cloudField > 0) fields.push_back(&row);
    // Catalogue order is not field order: "SelectCharacter" is the third key but field 80, so it
    // must end up last.
    std::sort(fields.begin(), fields.end(), [](const auto* a, const auto* b) { return a->cloudField < b->cloudField; });
    return fields;
}

}  // namespace wk
