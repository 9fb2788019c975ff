#include "data/saved_state_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "store/protected_store_fixture.h"

namespace wk {
namespace {
using Kind = PreferencesStore::Kind;
// One-letter names keep each row of the table below on one short line.
constexpr SavedKind I = SavedKind::Int, L = SavedKind::Long, F = SavedKind::Float, S = SavedKind::String;

// The save format as the game's players have it: name, kind and cloud field (0: not carried) of every key.
struct Expected {
    // Views into string literals, which live as long as the program, so the table can be
    // constexpr.
    std::string_view name;
    SavedKind kind;
    int cloudField;
};
constexpr Expected kSaveFormat[] = {
    {"GameMode", S, 1},
    {"GameState", S, 2},
    {"SelectCharacter", I, 80},
    {"monLv", I, 26},
    {"distance", F, 27},
    {"curscore", I, 24},
    {"highscore", I, 25},
    {"gold", L, 28},
    {"gradeCount", I, 0},
    {"curHp", I, 0},
    {"curMp", I, 0},
    {"speed", I, 0},
    {"str", I, 33},
    {"dex", I, 34},
    {"int", I, 35},
    {"end", I, 36},
    {"gem", I, 29},
    {"key", I, 30},
    {"hpPotion", I, 31},
    {"manaPotion", I, 32},
    {"armor", I, 37},
    {"helmet", I, 38},
    {"pants", I, 39},
    {"gloves", I, 40},
    {"shield", I, 41},
    {"shoes", I, 42},
    {"weapon", I, 43},
    {"weaponOption1", I, 44},
    {"weaponOption2", I, 45},
    {"armorOption1", I, 46},
    {"armorOption2", I, 47},
    {"helmetOption1", I, 48},
    {"helmetOption2", I, 49},
    {"pantsOption1", I, 50},
    {"pantsOption2", I, 51},
    {"shieldOption1", I, 52},
    {"shieldOption2", I, 53},
    {"shoesOption1", I, 54},
    {"shoesOption2", I, 55},
    {"glovesOption1", I, 56},
    {"glovesOption2", I, 57},
    {"artifact", S, 3},
    {"charArtifact1", I, 4},
    {"charArtifact2", I, 5},
    {"charArtifact3", I, 6},
    {"NecklaceManaLevel", I, 7},
    {"NecklaceTreasureLevel", I, 8},
    {"JewelProtectectionLevel", I, 9},
    {"SpellBookRecluseLevel", I, 10},
    {"SpellBookDestroyerLevel", I, 11},
    {"RingHealthLevel", I, 12},
    {"RingManaLevel", I, 13},
    {"FeatherGriffonLevel", I, 14},
    {"CandlestickLuckLevel", I, 15},
    {"LampMagicLevel", I, 16},
    {"countDragonArtifact", I, 17},
    {"HaveDecoArtifact", I, 18},
    {"HaveDeathArtifact", I, 19},
    {"HaveChestArtifact", I, 20},
    {"HavePotionArtifact", I, 21},
    {"HaveTechnicArtifact", I, 22},
    {"HaveSkyArtifact", I, 23},
    {"chanceManaRecover", I, 0},
    {"rateManaRecover", I, 0},
    {"chanceDropGem", I, 0},
    {"chanceProtect", I, 0},
    {"chanceAirSkill", I, 0},
    {"chanceAddSkill", I, 0},
    {"numAddSkill", I, 0},
    {"chanceHPRecover", I, 0},
    {"rateHPRecover", I, 0},
    {"chanceManaPotionRecover", I, 0},
    {"chanceCriticalKnockback", I, 0},
    {"rateTreasureReward", I, 0},
    {"chanceExplosion", I, 0},
    {"deathCount", I, 58},
    {"goldAmount", L, 59},
    {"maxKill", I, 60},
    {"killTotal", I, 61},
    {"saveKingdom", I, 62},
    {"playTime", F, 63},
    {"clearTime", I, 0},
    {"achievements", S, 0},
    {"countKillDragon", I, 64},
    {"tutorialStart", I, 65},
    {"tutorialCharacter", I, 66},
    {"tutorialItem", I, 67},
    {"tutorialTipAbility", I, 68},
    {"tutorialTipPotion", I, 69},
    {"tutorialTipAngel", I, 70},
    {"tutorialTipAir", I, 71},
    {"tutorialTipChest", I, 72},
    {"tutorialTipTooltip", I, 73},
    {"tutorialTipShop", I, 74},
    {"tutorialTipDeco", I, 75},
    {"tutorialViral1", I, 76},
    {"tutorialViral2", I, 77},
    {"tutorialViral3", I, 78},
    {"tutorialViral4", I, 79},
    {"optionBGM", I, 0},
    {"optionSFX", I, 0},
    {"optionMove", I, 0},
    {"optionWeather", I, 0},
    {"optionButton", I, 0},
    {"optionVibrate", I, 0},
    {"optionBGMVolume", I, 0},
    {"optionSFXVolume", I, 0},
    {"optionCalm", I, 0},
    {"optionTextSize", I, 0},
};

TEST(SavedStateCatalogue, ListsEveryKeyOnceWithItsKindAndCloudField) {
    std::map<std::string_view, const CatalogueEntry*> byName;
    // emplace reports false for a name already present, which is how a duplicate row is caught.
    for (const auto& row : SavedStateCatalogue()) EXPECT_TRUE(byName.emplace(row.name, &row).second) << row.name;
    // Together with the lookups below this works in both directions: equal counts and every
    // expected name found leave no room for an extra catalogue row.
    EXPECT_EQ(byName.size(), std::size(kSaveFormat));
    for (const auto& expected : kSaveFormat) {
        SCOPED_TRACE(std::string(expected.name));
        const CatalogueEntry* row = FindCatalogueEntry(expected.name);
        // Ends the test on a missing row, because the next lines dereference it.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, expected.kind);
        EXPECT_EQ(row->cloudField, expected.cloudField);
    }
    // Companion records sit beside the values in the store but are not saved state of their own,
    // so the lookup must not find them.
    EXPECT_EQ(FindCatalogueEntry("gold_encryption_check"), nullptr);
}

TEST(SavedStateCatalogue, CloudFieldsRunOneToEightyWithoutGapsAndCarryTheirFallbacks) {
    const auto fields = CloudSavedGameFields();
    // A wrong count stops the test before the positions are looked at.
    ASSERT_EQ(fields.size(), 80u);
    // The list is ordered by field number, counted from one: index 0 holds field 1 and index 79
    // holds field 80. A gap or a repeated number shifts some row and fails here.
    for (std::size_t n = 0; n < fields.size(); ++n) EXPECT_EQ(fields[n]->cloudField, static_cast<int>(n) + 1);
    // The cloud fallback is separate from the starting value: hpPotion is 0 here and 1 in the
    // starting values below. Both are kept as text whatever the kind.
    const std::pair<std::string_view, std::string_view> fallbacks[] = {
        {"GameMode", ""},         {"artifact", "00000000000000000000"},
        {"monLv", "1"},           {"distance", "0"},
        {"hpPotion", "0"},        {"gold", "0"},
        {"SelectCharacter", "1"},
    };
    for (const auto& [name, fallback] : fallbacks) EXPECT_EQ(FindCatalogueEntry(name)->cloudFallback, fallback) << name;
}

TEST(SavedStateCatalogue, StartingValuesOfFieldsReadWithTheirPresentValue) {
    // The names must be in the catalogue, since the loop uses the lookup result directly.
    const std::pair<std::string_view, std::string_view> starts[] = {
        {"GameMode", "Story"},    {"GameState", "new"},
        {"SelectCharacter", "1"}, {"speed", "10"},
        {"hpPotion", "1"},        {"manaPotion", "1"},
        {"weapon", "2000"},       {"armor", "2500"},
        {"helmet", "2510"},       {"pants", "2518"},
        {"shield", "2529"},       {"shoes", "2541"},
        {"gloves", "2591"},       {"optionBGM", "1"},
        {"optionSFX", "1"},       {"optionMove", "0"},
        {"optionWeather", "1"},   {"optionButton", "1"},
        {"optionVibrate", "0"},   {"achievements", "000000000000000000000000000000"},
    };
    for (const auto& [name, start] : starts) EXPECT_EQ(FindCatalogueEntry(name)->fallback, start) << name;
}

// Takes the in-memory store and the known keys from the base, so the accessors below write to no
// file.
class SavedAccessorsTest : public test::ProtectedStoreTest {};

// The platform type expected for a catalogue kind. The switch has no default, so compilers that
// warn about unhandled enumerators point here when SavedKind grows.
Kind PlatformKindOf(SavedKind kind) {
    switch (kind) {
        case SavedKind::Int:
            return Kind::Int;
        case SavedKind::Float:
            return Kind::Float;
        case SavedKind::Long:  // 64-bit values are kept as decimal text
        case SavedKind::String:
            break;
    }
    return Kind::String;
}

// Declared without a body, so a key with a new value type fails the build until it gets a sample
// of its own.
template <class T>
T Sample();
template <>
int32_t Sample() {
    // Negative, so that a lost sign would show.
    return -7;
}
template <>
int64_t Sample() {
    // Above 2^32, which is 4294967296, so that cutting the value to 32 bits would change it.
    return 5'000'000'000;
}
template <>
float Sample() {
    // Exactly representable in binary, so comparing with equality is sound after a trip through
    // the store.
    return 2.5f;
}
template <>
std::string_view Sample() {
    return "Endless";
}

TEST_F(SavedAccessorsTest, EachKeyIsStoredInThePlatformTypeOfItsCatalogueKind) {
    std::map<std::string_view, SavedKind> documented;
    for (const auto& expected : kSaveFormat) documented[expected.name] = expected.kind;
    // The value type is the declared type of the key's fallback member, which picks the matching
    // Sample. A failing ASSERT in the lambda ends the work on that key and the remaining keys are
    // still tried.
    Saved::ForEachKey([&](const auto& key) {
        using Value = decltype(key.fallback);
        SCOPED_TRACE(std::string(key.name));
        Saved::Set(key, Sample<Value>());
        EXPECT_EQ(Saved::Get(key), Sample<Value>());
        // Stays empty if no entry has the key's own name, and an empty optional equals no kind, so
        // a value that was not stored fails the comparison at the end.
        std::optional<Kind> stored;
        for (const auto& entry : Raw().Entries())
            if (entry.key == key.name) stored = entry.kind;
        // Comes before the operator[] lookup, which would otherwise add an unknown key with a zero
        // kind and compare against that.
        ASSERT_TRUE(documented.contains(key.name));
        EXPECT_EQ(stored, PlatformKindOf(documented[key.name]));
    });
}

// Asks whether the call would compile, without making it, so a forbidden conversion can be tested
// without breaking the build.
template <class Key, class Value>
concept Settable = requires(Key key, Value value) {
    Saved::Set(key, value);
};
static_assert(!Settable<IntKey, int64_t>, "a 64-bit value must not narrow into a 32-bit key");
// The widening direction stays allowed: a 32-bit value fits in a 64-bit key.
static_assert(Settable<LongKey, int32_t> && Settable<IntKey, int32_t>);

}  // namespace
}  // namespace wk
