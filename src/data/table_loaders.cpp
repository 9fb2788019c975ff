#include "data/table_loaders.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "data/csv_reader.h"
#include "platform/core/quoted_excerpt.h"
#include "platform/core/resources.h"

namespace wk {

std::string TableError::Message() const { return fmt::format("{}:{}:{}: expected {}", file, line, column, expected); }

namespace {

// Ties a grid column, counted from 0, to the record member it fills; field is only used to name
// the column in an error.
template <class Record>
struct IntColumn {
    int column;
    const char* field;
    std::int32_t Record::*member;
};

// The one text column of a table. It needs no field text because its error just asks for a name.
template <class Record>
struct NameColumn {
    int column;
    std::string Record::*member;
};

// The range from tab to carriage return also covers line feed, vertical tab and form feed, so a
// stray carriage return at the end of a cell does not spoil a number.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal signed 32-bit number, with an optional sign and white space around it.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
    // Takes one sign at most: in "+-5" the minus is left over and fails the digit test, as does a
    // space between sign and digits.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches an empty cell, a blank one and a lone sign, which would otherwise all read as 0.
    if (text.empty()) return std::nullopt;
    // One more than the largest 32-bit value, 2147483648, because the sign is applied after the
    // loop and "-2147483648" has to get through.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit value from overflowing, however long the cell
        // is.
        if (value > kLimit) return std::nullopt;
    }
    if (negative) value = -value;
    // Only an unsigned or plus-signed 2147483648 is still too large here; with a minus it is the
    // smallest 32-bit value.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Words the found part of an error, telling a line that ends too early from a cell that is there
// but empty.
std::string Found(const std::optional<std::string>& cell) {
    if (!cell) return "the end of the line";
    if (cell->empty()) return "an empty cell";
    return QuotedExcerpt(*cell);
}

// The grid of a table text, or the error for a text past the size every table must keep under. No text at all
// is what a reader hands over for a file it could not read (and has said why): the error says that, rather
// than naming a cell of a table that was never there.
template <class Record>
TableLoad<std::vector<Record>> SplitTable(std::string_view csvText, std::string_view fileName,
                                          TableLoad<std::vector<Record>> (*load)(const CsvGrid&, std::string_view)) {
    if (csvText.empty()) {
        return TableError{std::string(fileName), 0, 0,
                          fmt::format("the table's text, found none (the file is missing, unreadable or over {} "
                                      "bytes)",
                                      Resources::kMaxTextBytes)};
    }
    if (csvText.size() > Resources::kMaxTextBytes) {
        return TableError{
            std::string(fileName), 0, 0,
            fmt::format("a table of at most {} bytes, found {}", Resources::kMaxTextBytes, csvText.size())};
    }
    return load(CSVReader::SplitCsvGrid(csvText), fileName);
}

// Reads every text line of the grid into one record, or names the first bad cell.
template <class Record, std::size_t IntCount>
TableLoad<std::vector<Record>> LoadRows(const CsvGrid& grid, std::string_view fileName,
                                        const std::array<IntColumn<Record>, IntCount>& ints,
                                        std::optional<NameColumn<Record>> name) {
    const int recordCount = grid.Lines() - 1;
    std::vector<Record> records(static_cast<std::size_t>(recordCount));
    for (int line = 0; line < recordCount; ++line) {
        Record& record = records[static_cast<std::size_t>(line)];
        for (const IntColumn<Record>& intColumn : ints) {
            // At takes the column first and then the line.
            const std::optional<std::string>& cell = grid.At(intColumn.column, line);
            const std::optional<std::int32_t> value = cell ? ParseInt32(*cell) : std::nullopt;
            if (!value) {
                return TableError{std::string(fileName), line + 1, intColumn.column + 1,
                                  fmt::format("a whole number for {}, found {}", intColumn.field, Found(cell))};
            }
            record.*intColumn.member = *value;
        }
        if (name) {
            // Runs after the numbers, so a line with two faults reports the bad number. An empty
            // name is accepted here; only a missing cell is an error.
            const std::optional<std::string>& cell = grid.At(name->column, line);
            if (!cell) {
                return TableError{std::string(fileName), line + 1, name->column + 1,
                                  "a name, found the end of the line"};
            }
            record.*name->member = *cell;
        }
    }
    return records;
}

// Column 1 is left out because LoadMonsterData reads it as the name. The numbers are grid columns,
// so a column added to the table shifts the ones behind it.
constexpr std::array<IntColumn<MonsterProperty>, 8> kMonsterColumns{{
    {0, "id", &MonsterProperty::id},
    {2, "level", &MonsterProperty::level},
    {3, "atk", &MonsterProperty::atk},
    {4, "p_def", &MonsterProperty::p_def},
    {5, "m_def", &MonsterProperty::m_def},
    {6, "hp", &MonsterProperty::hp},
    {7, "drop_money", &MonsterProperty::drop_money},
    {8, "up_money", &MonsterProperty::up_money},
}};

// Column 1 is again the name. option1 and option2 have no column and keep their default of 0.
constexpr std::array<IntColumn<ITEM>, 10> kItemColumns{{
    {0, "id", &ITEM::id},
    {2, "type", &ITEM::type},
    {3, "subtype", &ITEM::subtype},
    {4, "data1", &ITEM::data1},
    {5, "data2", &ITEM::data2},
    {6, "data3", &ITEM::data3},
    {7, "data4", &ITEM::data4},
    {8, "data5", &ITEM::data5},
    {9, "data6", &ITEM::data6},
    {10, "price", &ITEM::price},
}};

// This table has no name, so its nine columns are all numbers, starting at 0.
constexpr std::array<IntColumn<CharacterProperty>, 9> kCharacterColumns{{
    {0, "level", &CharacterProperty::level},
    {1, "p_atk", &CharacterProperty::p_atk},
    {2, "strMoney", &CharacterProperty::strMoney},
    {3, "speed", &CharacterProperty::speed},
    {4, "dexMoney", &CharacterProperty::dexMoney},
    {5, "m_atk", &CharacterProperty::m_atk},
    {6, "intMoney", &CharacterProperty::intMoney},
    {7, "hp", &CharacterProperty::hp},
    {8, "hpMoney", &CharacterProperty::hpMoney},
}};

}  // namespace

TableLoad<std::vector<MonsterProperty>> LoadMonsterData(const CsvGrid& grid, std::string_view fileName) {
    auto load = LoadRows<MonsterProperty>(grid, fileName, kMonsterColumns,
                                          NameColumn<MonsterProperty>{1, &MonsterProperty::name});
    if (!load.Ok()) return load;
    std::vector<MonsterProperty> monsters = load.TakeValue();
    if (monsters.size() < kMonsterRowsNeeded) {
        return TableError{std::string(fileName), static_cast<int>(monsters.size()) + 1, 0,
                          fmt::format("at least {} monster rows, found {}", kMonsterRowsNeeded, monsters.size())};
    }
    for (std::size_t k = 0; k < monsters.size(); ++k) {
        MonsterProperty& monster = monsters[k];
        const int row = static_cast<int>(k);
        // Other code finds rows by id and level, so both must follow the row: row 5 needs id 1005
        // and level 6. The reported columns 1 and 3 are grid columns 0 and 2.
        if (monster.id != kFirstMonsterId + row) {
            return TableError{std::string(fileName), row + 1, 1,
                              fmt::format("id {} on row {}, found {}", kFirstMonsterId + row, row, monster.id)};
        }
        if (monster.level != row + 1) {
            return TableError{std::string(fileName), row + 1, 3,
                              fmt::format("level {} on row {}, found {}", row + 1, row, monster.level)};
        }
        // Built from the name as read, so a monster called "Pharaoh" gets
        // "texture/monster/Pharaoh_1" and "_2".
        monster.texture1Path = "texture/monster/" + monster.name + "_1";
        monster.texture2Path = "texture/monster/" + monster.name + "_2";
    }
    return monsters;
}

TableLoad<std::vector<MonsterProperty>> LoadMonsterData(std::string_view csvText, std::string_view fileName) {
    // The pointer type SplitTable expects picks the grid overload here, not this function itself.
    return SplitTable<MonsterProperty>(csvText, fileName, &LoadMonsterData);
}

TableLoad<std::vector<ITEM>> LoadItemData(const CsvGrid& grid, std::string_view fileName) {
    auto load = LoadRows<ITEM>(grid, fileName, kItemColumns, NameColumn<ITEM>{1, &ITEM::name});
    if (!load.Ok()) return load;
    std::vector<ITEM> items = load.TakeValue();
    // Items have no required row count or id order at this stage, so an empty table loads as an
    // empty list.
    for (ITEM& item : items) item.itemTexturePath = "texture/item/" + item.name;
    return items;
}

TableLoad<std::vector<ITEM>> LoadItemData(std::string_view csvText, std::string_view fileName) {
    return SplitTable<ITEM>(csvText, fileName, &LoadItemData);
}

TableLoad<std::vector<CharacterProperty>> LoadCharacterData(const CsvGrid& grid, std::string_view fileName) {
    auto load = LoadRows<CharacterProperty>(grid, fileName, kCharacterColumns, std::nullopt);
    if (!load.Ok()) return load;
    // Attribute values 0 to 20 need 21 rows. Only the count is checked here, not whether level
    // matches the row.
    if (load.Value().size() < kCharacterRowsNeeded) {
        return TableError{std::string(fileName), static_cast<int>(load.Value().size()) + 1, 0,
                          fmt::format("at least {} hero level rows (0 to {}), found {}", kCharacterRowsNeeded,
                                      kCharacterRowsNeeded - 1, load.Value().size())};
    }
    return load;
}

TableLoad<std::vector<CharacterProperty>> LoadCharacterData(std::string_view csvText, std::string_view fileName) {
    return SplitTable<CharacterProperty>(csvText, fileName, &LoadCharacterData);
}

}  // namespace wk
