/*
 * Feeds the table loaders text built in memory and checks the records or the error that comes
 * back. Two helpers write well-formed tables, so that each failing case differs from a good table
 * in a single respect. Errors are compared as whole messages, since the file, line and column in
 * them are what leads someone editing a table to the bad cell.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/table_loaders.h"

namespace wk {
namespace {

// A well-formed monster table of the 63 rows the game needs, with row 0 replaced when asked.
std::string MonsterTable(const std::string& firstRow = "1000,Slime,1,9,1,1,30,10,100") {
    std::string text = firstRow;
    // Row k gets id 1000 + k and level k + 1, the values the loader demands of that row, so only a
    // replaced first row can be at fault. Rows are joined by line breaks with none after the last.
    for (int k = 1; k < kMonsterRowsNeeded; ++k) {
        text += "\n" + std::to_string(1000 + k) + ",Monster " + std::to_string(k) + "," + std::to_string(k + 1) +
                ",9,1,1,30,10,100";
    }
    return text;
}

std::string CharacterTable(int rows) {
    std::string text;
    // Levels count from 0, so 21 rows reach level 20.
    for (int a = 0; a < rows; ++a) {
        text += (a ? "\n" : "") + std::to_string(a) + ",25,1,10,2,26,3,100,4";
    }
    return text;
}

TEST(TableLoaders, ReadColumnsIntoRecordsWithTexturePaths) {
    // Spaces around a number, a leading plus or minus, a comma inside quotes and an extra tenth
    // column are all accepted in one row.
    const auto monsters = LoadMonsterData(MonsterTable(" 1000 ,\"Red, Dragon\",+1,-9,1,2,30,10,100,extra"), "m.csv");
    ASSERT_TRUE(monsters.Ok()) << monsters.Error().Message();
    ASSERT_EQ(monsters.Value().size(), 63U);
    const MonsterProperty& first = monsters.Value()[0];
    EXPECT_EQ(first.id, 1000);
    EXPECT_EQ(first.name, "Red, Dragon");
    EXPECT_EQ(first.atk, -9);
    EXPECT_EQ(first.m_def, 2);
    EXPECT_EQ(first.up_money, 100);
    // The path is built from the name as read, comma and space included.
    EXPECT_EQ(first.texture1Path, "texture/monster/Red, Dragon_1");
    EXPECT_EQ(first.texture2Path, "texture/monster/Red, Dragon_2");

    const auto items =
        LoadItemData("2000,Oak Staff,1,2,3,4,5,6,7,8,9\r\n2001,Ash Staff,1,2,3,4,5,6,7,8,2147483647", "i.csv");
    ASSERT_TRUE(items.Ok()) << items.Error().Message();
    ASSERT_EQ(items.Value().size(), 2U);
    const ITEM& staff = items.Value()[0];
    EXPECT_EQ(staff.type, 1);
    EXPECT_EQ(staff.subtype, 2);
    EXPECT_EQ(staff.data1, 3);
    EXPECT_EQ(staff.data6, 8);
    EXPECT_EQ(staff.price, 9);
    EXPECT_EQ(staff.option1, 0);
    EXPECT_EQ(staff.itemTexturePath, "texture/item/Oak Staff");
    // The largest 32-bit value still loads; one more is refused among the malformed cases.
    EXPECT_EQ(items.Value()[1].price, 2147483647);

    const auto levels = LoadCharacterData(CharacterTable(21), "c.csv");
    ASSERT_TRUE(levels.Ok()) << levels.Error().Message();
    const CharacterProperty& top = levels.Value()[20];
    EXPECT_EQ(top.level, 20);
    EXPECT_EQ(top.p_atk, 25);
    EXPECT_EQ(top.strMoney, 1);
    EXPECT_EQ(top.dexMoney, 2);
    EXPECT_EQ(top.m_atk, 26);
    EXPECT_EQ(top.intMoney, 3);
    EXPECT_EQ(top.hpMoney, 4);
}

struct MalformedCase {
    const char* what;
    std::string text;
    std::string message;
};

TEST(TableLoaders, MalformedTablesNameFileLineAndColumn) {
    const MalformedCase cases[] = {
        {"letters in a number", MonsterTable("1000,Slime,1,9x,1,1,30,10,100"),
         "monster.csv:1:4: expected a whole number for atk, found \"9x\""},
        {"empty number", MonsterTable("1000,Slime,1,9,,1,30,10,100"),
         "monster.csv:1:5: expected a whole number for p_def, found an empty cell"},
        {"short line", MonsterTable("1000,Slime,1,9,1,1,30"),
         "monster.csv:1:8: expected a whole number for drop_money, found the end of the line"},
        {"past 32 bits", MonsterTable("1000,Slime,1,9,1,1,2147483648,10,100"),
         "monster.csv:1:7: expected a whole number for hp, found \"2147483648\""},
        {"final line break", MonsterTable() + "\n",
         "monster.csv:64:1: expected a whole number for id, found the end of the line"},
        {"too few rows", "1000,Slime,1,9,1,1,30,10,100", "monster.csv:2:0: expected at least 63 monster rows, found 1"},
        {"row out of place", MonsterTable("1001,Slime,1,9,1,1,30,10,100"),
         "monster.csv:1:1: expected id 1000 on row 0, found 1001"},
        {"level out of place", MonsterTable("1000,Slime,2,9,1,1,30,10,100"),
         "monster.csv:1:3: expected level 1 on row 0, found 2"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto load = LoadMonsterData(c.text, "monster.csv");
        // Must stop here on success, since the next line reads the error.
        ASSERT_FALSE(load.Ok());
        EXPECT_EQ(load.Error().Message(), c.message);
    }

    // The second row has ten cells, so price, the eleventh, is missing.
    const auto item = LoadItemData("2000,Oak Staff,1,1,3,4,5,6,7,8,9\n2001,Ash Staff,1,1,3,4,5,6,7,8", "item.csv");
    ASSERT_FALSE(item.Ok());
    EXPECT_EQ(item.Error().Message(), "item.csv:2:11: expected a whole number for price, found the end of the line");
    EXPECT_EQ(item.Error().line, 2);
    EXPECT_EQ(item.Error().column, 11);

    const auto levels = LoadCharacterData(CharacterTable(20), "character.csv");
    ASSERT_FALSE(levels.Ok());
    EXPECT_EQ(levels.Error().Message(), "character.csv:21:0: expected at least 21 hero level rows (0 to 20), found 20");
}

}  // namespace
}  // namespace wk
