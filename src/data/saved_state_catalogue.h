#pragma once
// Every key the game keeps in the protected store, with its kind, its fallback and its place in the cloud
// saved game. Code names keys only through these constants; no key text is written anywhere else.
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/saved_key.h"

namespace wk {
namespace Saved {
// Fields: name, fallback, rule, cloud field (0: stays on the device), cloud fallback.

// Run and mode
inline constexpr TextKey kGameMode{"GameMode", "Story", DefaultRule::PerReader, 1, ""};  // play scene: empty
// The two fallbacks differ: without a stored state the menu reads "new", while the cloud saved
// game carries an empty text. The state can therefore be a third value besides kNewRun and
// kContinueRun.
inline constexpr TextKey kGameState{"GameState", "new", DefaultRule::PerReader, 2,
                                    ""};  // "new" in menu and at run start, else empty
// What "GameState" holds for a new run and a resumed one.
inline constexpr std::string_view kNewRun = "new";
inline constexpr std::string_view kContinueRun = "continue";
inline constexpr IntKey kSelectCharacter{"SelectCharacter", 1, DefaultRule::Fixed, 80, 1};  // 1 Knight, 2 Sorceress
// The higher Endless start is not in this constant; a reader supplies it by passing its own field
// to the two-argument Get. The one-argument form returns 1 in either mode, and the cloud fallback
// is 1 in both as well.
inline constexpr IntKey kMonLv{"monLv", 1, DefaultRule::PerMode, 26, 1};
// A float is checked through floor(value x 1000), so a distance of 12.3456 is checked as 12345.
inline constexpr FloatKey kDistance{"distance", 0.f, DefaultRule::Fixed, 27, 0.f};
// With the Current rule the reader has to pass its present value as the fallback. The one-argument
// Get would return 0 for an absent key and so wipe a score already being counted.
inline constexpr IntKey kCurScore{"curscore", 0, DefaultRule::Current, 24};
inline constexpr IntKey kHighScore{"highscore", 0, DefaultRule::PerReader, 25};  // play scene: current
// A 64-bit key, so amounts above 2,147,483,647 fit. The kind's name is part of the check record,
// so changing the type to IntKey would make amounts already stored fail their check and read as
// the fallback.
inline constexpr LongKey kGold{"gold", 0, DefaultRule::Current, 28};
inline constexpr IntKey kGradeCount{"gradeCount", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kCurHp{"curHp", 0, DefaultRule::Fixed};
inline constexpr IntKey kCurMp{"curMp", 0, DefaultRule::WriteOnly};
// No cloud position is given, so it defaults to 0 and CloudSavedGameFields() passes this key over.
inline constexpr IntKey kSpeed{"speed", 10, DefaultRule::Current};  // 7, 10 or 15

// Hero: attributes are row indices into the character table
inline constexpr IntKey kStr{"str", 0, DefaultRule::Current, 33};
// The attributes' cloud fields follow the order of kAttributes: position i is field 33 + i, so
// kInt at position 2 is field 35.
inline constexpr IntKey kDex{"dex", 0, DefaultRule::Current, 34};
inline constexpr IntKey kInt{"int", 0, DefaultRule::Current, 35};
inline constexpr IntKey kEnd{"end", 0, DefaultRule::Current, 36};
inline constexpr IntKey kGem{"gem", 0, DefaultRule::Current, 29};
inline constexpr IntKey kKey{"key", 0, DefaultRule::Current, 30};
// An absent potion count leaves the reader's value, which starts at 1, but the cloud saved game
// carries 0 for it. The same holds for mana potions.
inline constexpr IntKey kHpPotion{"hpPotion", 1, DefaultRule::Current, 31, 0};
inline constexpr IntKey kManaPotion{"manaPotion", 1, DefaultRule::Current, 32, 0};

// Equipment: the item id in each slot, and each item's two option values (0: no option)
inline constexpr IntKey kWeapon{"weapon", 2000, DefaultRule::Current, 43};
// Item ids give no cloud fallback, so it is 0. Absent armor leaves the reader's value, which
// starts at 2500, yet travels in the cloud saved game as 0; the other six slots work the same way.
inline constexpr IntKey kArmor{"armor", 2500, DefaultRule::Current, 37};
inline constexpr IntKey kHelmet{"helmet", 2510, DefaultRule::Current, 38};
inline constexpr IntKey kPants{"pants", 2518, DefaultRule::Current, 39};
inline constexpr IntKey kShield{"shield", 2529, DefaultRule::Current, 41};
inline constexpr IntKey kShoes{"shoes", 2541, DefaultRule::Current, 42};
// Cloud fields of the slots do not follow slot order: gloves are last in kEquipmentSlots but hold
// field 40, between pants at 39 and shield at 41, and the weapon comes first but holds 43. Take
// the number from the key rather than working it out from the slot index.
inline constexpr IntKey kGloves{"gloves", 2591, DefaultRule::Current, 40};
// Option fields, unlike those of the item ids, do follow slot order: with slot s and option o
// counted from 0, the field is 44 + 2s + o. The shield is slot 4, so its second option is 44 + 8 +
// 1 = 53.
inline constexpr IntKey kWeaponOption1{"weaponOption1", 0, DefaultRule::Current, 44};
inline constexpr IntKey kWeaponOption2{"weaponOption2", 0, DefaultRule::Current, 45};
inline constexpr IntKey kArmorOption1{"armorOption1", 0, DefaultRule::Current, 46};
inline constexpr IntKey kArmorOption2{"armorOption2", 0, DefaultRule::Current, 47};
inline constexpr IntKey kHelmetOption1{"helmetOption1", 0, DefaultRule::Current, 48};
inline constexpr IntKey kHelmetOption2{"helmetOption2", 0, DefaultRule::Current, 49};
inline constexpr IntKey kPantsOption1{"pantsOption1", 0, DefaultRule::Current, 50};
inline constexpr IntKey kPantsOption2{"pantsOption2", 0, DefaultRule::Current, 51};
inline constexpr IntKey kShieldOption1{"shieldOption1", 0, DefaultRule::Current, 52};
inline constexpr IntKey kShieldOption2{"shieldOption2", 0, DefaultRule::Current, 53};
inline constexpr IntKey kShoesOption1{"shoesOption1", 0, DefaultRule::Current, 54};
inline constexpr IntKey kShoesOption2{"shoesOption2", 0, DefaultRule::Current, 55};
inline constexpr IntKey kGlovesOption1{"glovesOption1", 0, DefaultRule::Current, 56};
inline constexpr IntKey kGlovesOption2{"glovesOption2", 0, DefaultRule::Current, 57};

// Artifacts. "artifact" holds one "0"/"1" per artifact 1-20; the levels belong to artifacts 11-20 and the
// menu and the tooltips read them with 0.
inline constexpr TextKey kArtifact{"artifact", "00000000000000000000", DefaultRule::Fixed, 3, "00000000000000000000"};
inline constexpr IntKey kCharArtifact1{"charArtifact1", 0, DefaultRule::Fixed, 4};
inline constexpr IntKey kCharArtifact2{"charArtifact2", 0, DefaultRule::Fixed, 5};
inline constexpr IntKey kCharArtifact3{"charArtifact3", 0, DefaultRule::Fixed, 6};
inline constexpr IntKey kNecklaceManaLevel{"NecklaceManaLevel", 0, DefaultRule::Current, 7};
inline constexpr IntKey kNecklaceTreasureLevel{"NecklaceTreasureLevel", 0, DefaultRule::Current, 8};
// The name text is the storage key itself, letter for letter, so changing its spelling would make
// levels already stored read as absent.
inline constexpr IntKey kJewelProtectectionLevel{"JewelProtectectionLevel", 0, DefaultRule::Current, 9};
inline constexpr IntKey kSpellBookRecluseLevel{"SpellBookRecluseLevel", 0, DefaultRule::Current, 10};
inline constexpr IntKey kSpellBookDestroyerLevel{"SpellBookDestroyerLevel", 0, DefaultRule::Current, 11};
inline constexpr IntKey kRingHealthLevel{"RingHealthLevel", 0, DefaultRule::Current, 12};
inline constexpr IntKey kRingManaLevel{"RingManaLevel", 0, DefaultRule::Current, 13};
inline constexpr IntKey kFeatherGriffonLevel{"FeatherGriffonLevel", 0, DefaultRule::Current, 14};
inline constexpr IntKey kCandlestickLuckLevel{"CandlestickLuckLevel", 0, DefaultRule::Current, 15};
inline constexpr IntKey kLampMagicLevel{"LampMagicLevel", 0, DefaultRule::Current, 16};
inline constexpr IntKey kCountDragonArtifact{"countDragonArtifact", 0, DefaultRule::Current, 17};
inline constexpr IntKey kHaveDecoArtifact{"HaveDecoArtifact", 0, DefaultRule::Fixed, 18};
inline constexpr IntKey kHaveDeathArtifact{"HaveDeathArtifact", 0, DefaultRule::Fixed, 19};
inline constexpr IntKey kHaveChestArtifact{"HaveChestArtifact", 0, DefaultRule::Fixed, 20};
inline constexpr IntKey kHavePotionArtifact{"HavePotionArtifact", 0, DefaultRule::Fixed, 21};
inline constexpr IntKey kHaveTechnicArtifact{"HaveTechnicArtifact", 0, DefaultRule::Fixed, 22};
inline constexpr IntKey kHaveSkyArtifact{"HaveSkyArtifact", 0, DefaultRule::Fixed, 23};
inline constexpr IntKey kChanceManaRecover{"chanceManaRecover", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kRateManaRecover{"rateManaRecover", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kChanceDropGem{"chanceDropGem", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kChanceProtect{"chanceProtect", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kChanceAirSkill{"chanceAirSkill", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kChanceAddSkill{"chanceAddSkill", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kNumAddSkill{"numAddSkill", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kChanceHPRecover{"chanceHPRecover", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kRateHPRecover{"rateHPRecover", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kChanceManaPotionRecover{"chanceManaPotionRecover", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kChanceCriticalKnockback{"chanceCriticalKnockback", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kRateTreasureReward{"rateTreasureReward", 0, DefaultRule::ReadOnly};
inline constexpr IntKey kChanceExplosion{"chanceExplosion", 0, DefaultRule::ReadOnly};

// Run results; the main menu reads "saveKingdom" with 0
inline constexpr IntKey kDeathCount{"deathCount", 0, DefaultRule::Current, 58};
inline constexpr LongKey kGoldAmount{"goldAmount", 0, DefaultRule::Current, 59};
inline constexpr IntKey kMaxKill{"maxKill", 0, DefaultRule::Current, 60};
inline constexpr IntKey kKillTotal{"killTotal", 0, DefaultRule::Current, 61};
inline constexpr IntKey kSaveKingdom{"saveKingdom", 0, DefaultRule::Current, 62};
inline constexpr FloatKey kPlayTime{"playTime", 0.f, DefaultRule::Current, 63};  // seconds
// The unit differs from "playTime", so convert before comparing the two. In milliseconds a 32-bit
// value holds just under 25 days.
inline constexpr IntKey kClearTime{"clearTime", 0, DefaultRule::Fixed};          // milliseconds

// Achievements: one "0"/"1" per achievement slot
inline constexpr TextKey kAchievements{"achievements", "000000000000000000000000000000", DefaultRule::Fixed};
inline constexpr IntKey kCountKillDragon{"countKillDragon", 0, DefaultRule::Fixed, 64};

// Tutorials and hints shown; no panel sets "tutorialViral4", only a cloud load can
inline constexpr IntKey kTutorialStart{"tutorialStart", 0, DefaultRule::Current, 65};
inline constexpr IntKey kTutorialCharacter{"tutorialCharacter", 0, DefaultRule::Current, 66};
inline constexpr IntKey kTutorialItem{"tutorialItem", 0, DefaultRule::Current, 67};
inline constexpr IntKey kTutorialTipAbility{"tutorialTipAbility", 0, DefaultRule::Current, 68};
inline constexpr IntKey kTutorialTipPotion{"tutorialTipPotion", 0, DefaultRule::Current, 69};
inline constexpr IntKey kTutorialTipAngel{"tutorialTipAngel", 0, DefaultRule::Current, 70};
inline constexpr IntKey kTutorialTipAir{"tutorialTipAir", 0, DefaultRule::Current, 71};
inline constexpr IntKey kTutorialTipChest{"tutorialTipChest", 0, DefaultRule::Current, 72};
inline constexpr IntKey kTutorialTipTooltip{"tutorialTipTooltip", 0, DefaultRule::Current, 73};
inline constexpr IntKey kTutorialTipShop{"tutorialTipShop", 0, DefaultRule::Current, 74};
inline constexpr IntKey kTutorialTipDeco{"tutorialTipDeco", 0, DefaultRule::Current, 75};
inline constexpr IntKey kTutorialViral1{"tutorialViral1", 0, DefaultRule::Current, 76};
inline constexpr IntKey kTutorialViral2{"tutorialViral2", 0, DefaultRule::Current, 77};
inline constexpr IntKey kTutorialViral3{"tutorialViral3", 0, DefaultRule::Current, 78};
inline constexpr IntKey kTutorialViral4{"tutorialViral4", 0, DefaultRule::Current, 79};

// Options
inline constexpr IntKey kOptionBGM{"optionBGM", 1, DefaultRule::Current};
inline constexpr IntKey kOptionSFX{"optionSFX", 1, DefaultRule::Current};
inline constexpr IntKey kOptionMove{"optionMove", 0, DefaultRule::Current};
inline constexpr IntKey kOptionWeather{"optionWeather", 1, DefaultRule::Current};
inline constexpr IntKey kOptionButton{"optionButton", 1, DefaultRule::Current};
inline constexpr IntKey kOptionVibrate{"optionVibrate", 0, DefaultRule::Current};
// Music and effects loudness in tenths, 0 (off) to 10; a save from before the levels has only the on/off keys.
inline constexpr IntKey kOptionBGMVolume{"optionBGMVolume", 10, DefaultRule::Current};
inline constexpr IntKey kOptionSFXVolume{"optionSFXVolume", 10, DefaultRule::Current};
// 1: no hit flashes, camera shake or hit pauses (what happened still shows in numbers and effects).
inline constexpr IntKey kOptionCalm{"optionCalm", 0, DefaultRule::Current};
// Text size in percent of the built size: 100, 125 or 150.
inline constexpr IntKey kOptionTextSize{"optionTextSize", 100, DefaultRule::Current};

// Groups that code walks in order.
inline constexpr std::array kAttributes{kStr, kDex, kInt, kEnd};
// Slot order: weapon, armor, helmet, pants, shield, shoes, gloves.
inline constexpr std::array kEquipmentSlots{kWeapon, kArmor, kHelmet, kPants, kShield, kShoes, kGloves};
inline constexpr std::array<std::array<IntKey, 2>, 7> kEquipmentOptions{{{kWeaponOption1, kWeaponOption2},
                                                                         {kArmorOption1, kArmorOption2},
                                                                         {kHelmetOption1, kHelmetOption2},
                                                                         {kPantsOption1, kPantsOption2},
                                                                         {kShieldOption1, kShieldOption2},
                                                                         {kShoesOption1, kShoesOption2},
                                                                         {kGlovesOption1, kGlovesOption2}}};
inline constexpr std::array kCharArtifactSlots{kCharArtifact1, kCharArtifact2, kCharArtifact3};
// Levels of artifacts 11 to 20, in artifact order.
inline constexpr std::array kArtifactLevels{kNecklaceManaLevel,     kNecklaceTreasureLevel,   kJewelProtectectionLevel,
                                            kSpellBookRecluseLevel, kSpellBookDestroyerLevel, kRingHealthLevel,
                                            kRingManaLevel,         kFeatherGriffonLevel,     kCandlestickLuckLevel,
                                            kLampMagicLevel};
inline constexpr std::array kArtifactDeeds{kHaveDecoArtifact,   kHaveDeathArtifact,   kHaveChestArtifact,
                                           kHavePotionArtifact, kHaveTechnicArtifact, kHaveSkyArtifact};
inline constexpr std::array kArtifactBonuses{
    kChanceManaRecover,       kRateManaRecover,    kChanceDropGem,   kChanceProtect, kChanceAirSkill,
    kChanceAddSkill,          kNumAddSkill,        kChanceHPRecover, kRateHPRecover, kChanceManaPotionRecover,
    kChanceCriticalKnockback, kRateTreasureReward, kChanceExplosion};
inline constexpr std::array kTutorialFlags{
    kTutorialStart,    kTutorialCharacter, kTutorialItem,     kTutorialTipAbility, kTutorialTipPotion,
    kTutorialTipAngel, kTutorialTipAir,    kTutorialTipChest, kTutorialTipTooltip, kTutorialTipShop,
    kTutorialTipDeco,  kTutorialViral1,    kTutorialViral2,   kTutorialViral3,     kTutorialViral4};
inline constexpr std::array kOptions{kOptionBGM,    kOptionSFX,     kOptionMove,      kOptionWeather,
                                     kOptionButton, kOptionVibrate, kOptionBGMVolume, kOptionSFXVolume,
                                     kOptionCalm,   kOptionTextSize};

namespace detail {
// Ends the recursion at a single key. The visitor is called with several key types (32-bit,
// 64-bit, float and text), so it needs a generic call operator or an overload for each.
template <class Visitor, class T>
void Visit(Visitor& visit, const SavedKey<T>& key) {
    visit(key);
}
// Unpacks a group one level at a time, so the nested kEquipmentOptions goes from seven pairs to
// single keys, both options of one slot before the next slot. This overload must stay below the
// single-key one: the call inside finds that one only because it is already declared, as
// argument-dependent lookup does not search the detail namespace.
template <class Visitor, class Group, std::size_t N>
void Visit(Visitor& visit, const std::array<Group, N>& group) {
    for (const auto& member : group) Visit(visit, member);
}
}  // namespace detail

// Calls `visit` with every key above, each once, in catalogue order.
template <class Visitor>
void ForEachKey(Visitor&& visit) {
    // The comma fold runs strictly left to right, which is what makes the tuple's order the
    // catalogue order, and std::tie binds references, so no key or group is copied for the walk. A
    // new key must be added here or to a group listed here, and not to both. Left out, it could
    // still be read and written but would have no catalogue row, no name lookup and no place in
    // the cloud field list; listed twice, it would get two rows.
    std::apply(
        [&](const auto&... groups) { (detail::Visit(visit, groups), ...); },
        std::tie(kGameMode, kGameState, kSelectCharacter, kMonLv, kDistance, kCurScore, kHighScore, kGold, kGradeCount,
                 kCurHp, kCurMp, kSpeed, kAttributes, kGem, kKey, kHpPotion, kManaPotion, kEquipmentSlots,
                 kEquipmentOptions, kArtifact, kCharArtifactSlots, kArtifactLevels, kCountDragonArtifact,
                 kArtifactDeeds, kArtifactBonuses, kDeathCount, kGoldAmount, kMaxKill, kKillTotal, kSaveKingdom,
                 kPlayTime, kClearTime, kAchievements, kCountKillDragon, kTutorialFlags, kOptions));
}
}  // namespace Saved

// One catalogue row with its values as text, for tools and for the cloud saved game.
struct CatalogueEntry {
    // A view of the key constant's literal, which lives as long as the program, so rows can be
    // copied freely without copying the name.
    std::string_view name;
    // Taken from the key's type through KindOf(). It tells a tool how to parse the two fallback
    // texts, since the row itself no longer has a typed value.
    SavedKind kind = SavedKind::Int;
    DefaultRule rule = DefaultRule::Fixed;
    // Owned text, because the values come from keys of different types and are formatted when the
    // row is built. The weapon row, for example, holds "2000" here, 43 as its cloud field and "0"
    // as its cloud fallback.
    std::string fallback;
    // 0 means the key has no place in the cloud saved game; cloudFallback then has no use there.
    int cloudField = 0;
    std::string cloudFallback;
};

// Every key, in catalogue order.
const std::vector<CatalogueEntry>& SavedStateCatalogue();
// The row of the key with that name, or null when the catalogue has none.
const CatalogueEntry* FindCatalogueEntry(std::string_view name);
// The keys the cloud saved game carries, in field order (fields 1 to 80).
std::vector<const CatalogueEntry*> CloudSavedGameFields();

// The values a numeric key can hold in play, both ends included.
struct ValueRange {
    double low;
    double high;
};
// The range of a key whose values the game bounds (flags, counts, the hero, artifact slots, the level), or
// null when the catalogue knows none.
const ValueRange* CatalogueRange(std::string_view name);

}  // namespace wk
