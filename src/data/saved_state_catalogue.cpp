#include "data/saved_state_catalogue.h"

#include <algorithm>
#include <limits>
#include <map>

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
constexpr double kNoEnd = std::numeric_limits<double>::infinity();
constexpr ValueRange kFlag{0, 1};
constexpr ValueRange kCount{0, kNoEnd};

std::map<std::string_view, ValueRange, std::less<>> BuildRanges() {
    std::map<std::string_view, ValueRange, std::less<>> ranges;
    auto bound = [&ranges](const auto& keys, ValueRange range) {
        for (const auto& key : keys) ranges.emplace(key.name, range);
    };
    bound(Saved::kTutorialFlags, kFlag);
    bound(Saved::kArtifactDeeds, kFlag);
    bound(Saved::kAttributes, kCount);
    bound(Saved::kArtifactLevels, kCount);
    bound(Saved::kCharArtifactSlots, ValueRange{0, 20});
    bound(std::array{Saved::kSelectCharacter}, ValueRange{1, 2});
    bound(std::array{Saved::kMonLv}, ValueRange{1, kNoEnd});
    bound(std::array{Saved::kCurScore, Saved::kHighScore, Saved::kGem, Saved::kKey, Saved::kHpPotion,
                     Saved::kManaPotion, Saved::kCountDragonArtifact, Saved::kDeathCount, Saved::kMaxKill,
                     Saved::kKillTotal, Saved::kSaveKingdom, Saved::kClearTime, Saved::kCountKillDragon},
          kCount);
    bound(std::array{Saved::kGold, Saved::kGoldAmount}, kCount);
    bound(std::array{Saved::kDistance, Saved::kPlayTime}, kCount);
    return ranges;
}
}  // namespace

const ValueRange* CatalogueRange(std::string_view name) {
    static const auto ranges = BuildRanges();
    const auto found = ranges.find(name);
    return found == ranges.end() ? nullptr : &found->second;
}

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
