/*
 * Checks loaded tables against the rules the game's code relies on, such as fixed ids, row
 * positions, name endings and number limits. ValidateTables passes one list of problems through
 * the monster, item and hero level checks, and each appends a line of text for a broken rule and
 * carries on, so one run can show many faults. The checks only read the records and share nothing
 * but that list, so their order affects only the order of the messages.
 */
#include "data/table_validation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "data/table_loaders.h"

namespace wk {

namespace {

// Slot numbers as they stand in ITEM::type. None is 0, which lets CheckItems use 0 for an id that
// does not exist.
constexpr int kWeapon = 1, kArmor = 2, kHelmet = 3, kPants = 4, kShield = 5, kShoes = 6, kGloves = 7;

// Rows count from 0 and levels from 1: the boss on row 29 has level 30 and closes the Story rows 0
// to 29, and endless dragons start on row 59, level 60.
constexpr int kBossRow = 29;
constexpr int kStoryRows = 30;
constexpr int kFirstEndlessDragonRow = 59;
constexpr std::string_view kBossName = "Red Dragon";
constexpr std::string_view kDragonSuffix = "Dragon";
constexpr std::string_view kTechniqueMonster = "Pharaoh";

// A coin drop is thrown as at most nine decimal digits; the worst drop is a full chest with the
// biggest chest and gold bonuses the artifacts give.
constexpr double kCoinDropLimit = 1e9;
constexpr double kChestBonusMax = 0.56;
constexpr double kGoldBonusMax = 0.30;
// The boss's hit points are scaled up to twice the table value.
constexpr std::int64_t kBossHpScaleMax = 2;
// Absorption is helmet option 2 plus shoes option 2; above 100 a hit would heal.
constexpr int kAbsorptionMax = 100;

// A range of ids, both ends included, that must all exist with the given type; source only
// explains the rule in the message.
struct NamedItems {
    int firstId;
    int lastId;
    int type;
    const char* source;
};

// Ids the game itself names: starting kits, developer keys and the old-numbering shifts.
constexpr std::array<NamedItems, 15> kNamedItems{{
    {2000, 2021, kWeapon, "Knight weapons of the kits and developer keys"},
    {3000, 3021, kWeapon, "Sorceress weapons of the kits and developer keys"},
    {2500, 2500, kArmor, "Story armor"},
    {2509, 2509, kArmor, "Endless armor"},
    {3500, 3500, kArmor, "Sorceress Story armor"},
    {3509, 3509, kArmor, "Sorceress Endless armor"},
    {2520, 2520, kHelmet, "Story helmet"},
    {2527, 2527, kHelmet, "Endless helmet"},
    {3520, 3520, kHelmet, "Sorceress Story helmet"},
    {3527, 3527, kHelmet, "Sorceress Endless helmet"},
    {2538, 2538, kPants, "Story pants"},
    {2549, 2569, kShield, "shields of the kits and developer keys"},
    {2571, 2571, kShoes, "Story shoes"},
    {2580, 2580, kShoes, "Endless shoes"},
    {2591, 2591, kGloves, "Endless and default gloves"},
}};

// For {2510, kHelmet, 10}, item 2510 must not be a helmet and item 2520 must be one. The shifted
// ids also appear in kNamedItems with the same types, so the two tables have to be changed
// together.
struct OldNumbering {
    int oldId;
    int type;
    int shift;
};

// Saved ids of the old numbering (the hero's defaults among them): each must not be of its slot's
// type, so that loading moves it by the shift, and the shifted id must be.
constexpr std::array<OldNumbering, 4> kOldNumbering{{
    {2510, kHelmet, 10},
    {2518, kPants, 20},
    {2529, kShield, 20},
    {2541, kShoes, 30},
}};

// What an item's name must end with, by slot, so its picture can be drawn by kind.
const std::map<int, std::vector<std::string_view>> kKindWords{
    {kWeapon, {"Sword", "Staff"}}, {kArmor, {"Armor", "Robe"}}, {kHelmet, {"Helmet", "Hat"}}, {kPants, {"Pants"}},
    {kShield, {"Shield"}},         {kShoes, {"Boots"}},         {kGloves, {"Gloves"}},
};

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the suffix.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Words of ASCII letters and digits joined by single spaces: usable as a texture name.
bool IsReadableName(std::string_view name) {
    // Turning away a leading space here also means that the look back at name[i - 1] below never
    // happens at index 0.
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        // A space passes only after a character that is not a space, so "Red Dragon" is fine and
        // the same name with two spaces is not.
        if (!letterOrDigit && !(c == ' ' && name[i - 1] != ' ')) return false;
    }
    return true;
}

void CheckMonsters(const std::vector<MonsterProperty>& monsters, std::vector<std::string>& problems) {
    // A short table is reported, but the rows it does have are still checked.
    if (monsters.size() < kMonsterRowsNeeded) {
        problems.push_back(fmt::format("monsters: {} rows, {} needed", monsters.size(), kMonsterRowsNeeded));
    }
    // Holds views into the records' own names, so the monsters must not change while the set is in
    // use.
    std::set<std::string_view> names;
    bool pharaohInStory = false;
    for (std::size_t k = 0; k < monsters.size(); ++k) {
        const MonsterProperty& m = monsters[k];
        const int row = static_cast<int>(k);
        if (m.id != kFirstMonsterId + row || m.level != row + 1) {
            problems.push_back(fmt::format("monster row {}: id {} level {}, expected id {} level {}", row, m.id,
                                           m.level, kFirstMonsterId + row, row + 1));
        }
        if (!IsReadableName(m.name))
            problems.push_back(fmt::format("monster row {}: unreadable name \"{}\"", row, m.name));
        if (!names.insert(m.name).second)
            problems.push_back(fmt::format("monster row {}: name \"{}\" twice", row, m.name));
        const bool isBoss = m.name == kBossName;
        // Catches both directions: the boss's name on another row, and another name on the boss's
        // row.
        if (isBoss != (row == kBossRow)) {
            problems.push_back(
                fmt::format("monster row {}: \"{}\" must be row {} and only it", row, kBossName, kBossRow));
        }
        // The boss's own name ends in "Dragon" too, so it is exempt from the rule that keeps
        // dragons out of the rows below 59.
        if (!isBoss && EndsWith(m.name, kDragonSuffix) && row < kFirstEndlessDragonRow) {
            problems.push_back(
                fmt::format("monster row {}: dragon \"{}\" below row {}", row, m.name, kFirstEndlessDragonRow));
        }
        if (m.name == kTechniqueMonster && row < kStoryRows) pharaohInStory = true;
        if (m.hp <= 0 || m.atk < 0 || m.p_def < 0 || m.m_def < 0 || m.drop_money < 0 || m.up_money < 0) {
            problems.push_back(
                fmt::format("monster row {}: hp must be positive and the other numbers not negative", row));
        }
        // A drop_money of 1000 gives 2 * 1501 * 1.56 * 1.30, about 6088 coins; the limit is
        // reached at roughly 164 million. Working in double keeps the product itself from
        // overflowing.
        const double worstChest = 2.0 * (m.drop_money * 1.5 + 1) * (1 + kChestBonusMax) * (1 + kGoldBonusMax);
        if (worstChest >= kCoinDropLimit) {
            problems.push_back(
                fmt::format("monster row {}: drop_money {} overflows a chest's coin drop", row, m.drop_money));
        }
        // Widened to 64 bits before doubling, so the test cannot overflow. The largest hp that
        // passes is 1073741823, which doubles to 2147483646.
        if (isBoss && std::int64_t{m.hp} * kBossHpScaleMax > std::numeric_limits<std::int32_t>::max()) {
            problems.push_back(fmt::format("monster row {}: boss hp {} overflows when doubled", row, m.hp));
        }
    }
    if (!pharaohInStory) problems.push_back(fmt::format("monsters: no \"{}\" in the Story rows", kTechniqueMonster));
}

void CheckItems(const std::vector<ITEM>& items, std::vector<std::string>& problems) {
    std::map<int, const ITEM*> byId;
    std::set<std::string_view> names;
    for (const ITEM& item : items) {
        // emplace keeps the first item of a repeated id, so the later checks by id see that one
        // and not its duplicate.
        if (!byId.emplace(item.id, &item).second) problems.push_back(fmt::format("item {}: id twice", item.id));
        if (!names.insert(item.name).second)
            problems.push_back(fmt::format("item {}: name \"{}\" twice", item.id, item.name));
        // An unknown type has no kind words, so only the type is reported. Otherwise the name must
        // end in a space and a kind word: for a weapon "Iron Sword" passes, while "Sword" alone
        // does not.
        const auto kinds = kKindWords.find(item.type);
        if (kinds == kKindWords.end()) {
            problems.push_back(fmt::format("item {}: type {} is no slot", item.id, item.type));
        } else if (!IsReadableName(item.name) ||
                   std::none_of(kinds->second.begin(), kinds->second.end(),
                                [&](std::string_view word) { return EndsWith(item.name, std::string(" ") += word); })) {
            problems.push_back(fmt::format("item {}: name \"{}\" does not say what it is", item.id, item.name));
        }
        // data3 to data4 and data5 to data6 are ranges for every item, data1 to data2 only for
        // weapons. Equal ends are allowed.
        if (item.data3 > item.data4 || item.data5 > item.data6 || (item.type == kWeapon && item.data1 > item.data2)) {
            problems.push_back(fmt::format("item {}: a range runs backwards", item.id));
        }
        if (item.price <= 0) problems.push_back(fmt::format("item {}: price {} is not positive", item.id, item.price));
    }
    // A missing id gives 0, which matches no slot, so the checks below need no separate test for
    // existence.
    const auto typeOf = [&](int id) {
        const auto found = byId.find(id);
        return found == byId.end() ? 0 : found->second->type;
    };
    for (const NamedItems& named : kNamedItems) {
        for (int id = named.firstId; id <= named.lastId; ++id) {
            if (typeOf(id) != named.type) {
                problems.push_back(
                    fmt::format("item {}: must be of type {} ({}), is {}", id, named.type, named.source, typeOf(id)));
            }
        }
    }
    for (const OldNumbering& old : kOldNumbering) {
        // A missing old id passes the first half, since 0 is not the slot's type, but a missing
        // shifted id fails the second.
        if (typeOf(old.oldId) == old.type || typeOf(old.oldId + old.shift) != old.type) {
            problems.push_back(fmt::format("item {}: an old-numbering id must not be of type {} and item {} must be",
                                           old.oldId, old.type, old.oldId + old.shift));
        }
    }
    // Compares only neighbouring ids of the same type, so a gap in the ids or a change of slot
    // starts a new price run. Equal prices count as a fault: the higher id must cost more.
    for (const auto& [id, item] : byId) {
        const auto next = byId.find(id + 1);
        if (next != byId.end() && next->second->type == item->type && next->second->price <= item->price) {
            problems.push_back(fmt::format("item {}: price {} does not rise from item {} ({})", id + 1,
                                           next->second->price, id, item->price));
        }
    }
    // data6 is the top of the option range, so the best helmet and the best shoes give the worst
    // pair. Tops of 60 and 40 just pass, 61 and 40 are reported. A slot without items adds 0.
    int helmetAbsorption = 0;
    int shoesAbsorption = 0;
    for (const ITEM& item : items) {
        if (item.type == kHelmet) helmetAbsorption = std::max(helmetAbsorption, item.data6);
        if (item.type == kShoes) shoesAbsorption = std::max(shoesAbsorption, item.data6);
    }
    if (helmetAbsorption + shoesAbsorption > kAbsorptionMax) {
        problems.push_back(fmt::format("items: helmet ({}) and shoes ({}) absorption can pass {}", helmetAbsorption,
                                       shoesAbsorption, kAbsorptionMax));
    }
}

void CheckCharacters(const std::vector<CharacterProperty>& rows, std::vector<std::string>& problems) {
    if (rows.size() < kCharacterRowsNeeded) {
        problems.push_back(fmt::format("hero levels: {} rows, {} needed", rows.size(), kCharacterRowsNeeded));
    }
    for (std::size_t a = 0; a < rows.size(); ++a) {
        const CharacterProperty& row = rows[a];
        // Rows are looked up by attribute value, so the level column has to equal the row number,
        // starting at 0.
        if (row.level != static_cast<int>(a))
            problems.push_back(fmt::format("hero level row {}: level {}", a, row.level));
        // Row 0 is where a hero starts, so no raise leads to it and its prices are not checked.
        // The continue also keeps rows[a - 1] below from reaching in front of the first row.
        if (a == 0) {
            if (row.hp <= 0) problems.push_back("hero level row 0: hp must be positive");
            continue;
        }
        if (row.strMoney <= 0 || row.dexMoney <= 0 || row.intMoney <= 0 || row.hpMoney <= 0) {
            problems.push_back(fmt::format("hero level row {}: every raise must cost something", a));
        }
        const CharacterProperty& below = rows[a - 1];
        // Equal values pass, so a raise may leave a number unchanged. speed is not part of this
        // rule.
        if (row.p_atk < below.p_atk || row.m_atk < below.m_atk || row.hp < below.hp) {
            problems.push_back(fmt::format("hero level row {}: a value falls from the row below", a));
        }
    }
}

}  // namespace

std::vector<std::string> ValidateTables(const std::vector<MonsterProperty>& monsters, const std::vector<ITEM>& items,
                                        const std::vector<CharacterProperty>& characters) {
    // An empty list on return means that none of the rules was broken.
    std::vector<std::string> problems;
    CheckMonsters(monsters, problems);
    CheckItems(items, problems);
    CheckCharacters(characters, problems);
    return problems;
}

}  // namespace wk
