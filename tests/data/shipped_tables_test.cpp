/*
 * Loads the three data tables that ship with the game and checks that they parse and pass
 * validation. Each test starts from freshly loaded tables. The second test then breaks one rule at
 * a time in a copy and expects the validator to report it, which shows that a clean result on the
 * real tables means something.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "data/table_loaders.h"
#include "data/table_validation.h"

namespace wk {
namespace {

// Binary mode keeps the line breaks as they are on disk. A file that cannot be opened gives an
// empty string here, so the failure shows up later, in the loader or the checks.
std::string ReadShipped(const std::string& name) {
    std::ifstream in(std::string(WENDELKIN_SOURCE_DIR) + "/assets/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Tables {
    std::vector<MonsterProperty> monsters;
    std::vector<ITEM> items;
    std::vector<CharacterProperty> characters;

    // The id must be present in the table. Returns a reference into items, so edits change that
    // set of tables in place.
    ITEM& Item(int id) {
        return *std::find_if(items.begin(), items.end(), [id](const ITEM& item) { return item.id == id; });
    }
};

struct ShippedTables : testing::Test {
    void SetUp() override {
        auto m = LoadMonsterData(ReadShipped("monster.csv"), "monster.csv");
        auto i = LoadItemData(ReadShipped("item.csv"), "item.csv");
        auto c = LoadCharacterData(ReadShipped("character.csv"), "character.csv");
        ASSERT_TRUE(m.Ok()) << m.Error().Message();
        ASSERT_TRUE(i.Ok()) << i.Error().Message();
        ASSERT_TRUE(c.Ok()) << c.Error().Message();
        // Reached only when all three loads succeeded; a failed ASSERT in SetUp also keeps the
        // test body from running.
        shipped = {m.TakeValue(), i.TakeValue(), c.TakeValue()};
    }

    Tables shipped;
};

TEST_F(ShippedTables, LoadAndKeepTheirRules) {
    EXPECT_EQ(ValidateTables(shipped.monsters, shipped.items, shipped.characters), std::vector<std::string>{});
    // The art is drawn for these names.
    EXPECT_EQ(shipped.monsters[0].name, "Slime");
    // Rows are addressed by position, so inserting or reordering monsters breaks these checks.
    EXPECT_EQ(shipped.monsters[17].name, "Pharaoh");
    EXPECT_EQ(shipped.monsters[29].name, "Red Dragon");
    EXPECT_EQ(shipped.monsters[62].name, "Ancient Dragon");
    EXPECT_EQ(shipped.monsters[0].drop_money, 10);
    EXPECT_EQ(shipped.characters[0].hp, 100);
}

// One edit that breaks a rule, with a piece of the message it must cause.
struct Breakage {
    const char* what;
    std::function<void(Tables&)> apply;
    const char* problem;
};

TEST_F(ShippedTables, ValidationCatchesEachBrokenRule) {
    const Breakage breakages[] = {
        {"second boss", [](Tables& t) { t.monsters[30].name = "Red Dragon"; }, "must be row 29"},
        {"early dragon", [](Tables& t) { t.monsters[40].name = "Sea Dragon"; }, "dragon \"Sea Dragon\" below row 59"},
        {"no Pharaoh", [](Tables& t) { t.monsters[17].name = "Sphinx Lord"; }, "no \"Pharaoh\""},
        {"coin overflow", [](Tables& t) { t.monsters[62].drop_money = 200000000; }, "overflows a chest"},
        {"lost named item", [](Tables& t) { t.Item(2569).type = 6; }, "item 2569: must be of type 5"},
        {"old id kept its type", [](Tables& t) { t.Item(2541).type = 6; }, "item 2541: an old-numbering id"},
        {"falling price", [](Tables& t) { t.Item(2005).price = t.Item(2004).price; }, "item 2005: price"},
        {"absorption past 100",
         [](Tables& t) {
             // Two items changed together: 60 + 41 = 101, the smallest total past the limit.
             t.Item(2537).data6 = 60;
             t.Item(2590).data6 = 41;
         },
         "absorption can pass 100"},
        {"name without its kind", [](Tables& t) { t.Item(2001).name = "Copper Blade"; }, "does not say what it is"},
        {"same name twice", [](Tables& t) { t.Item(2001).name = t.Item(2000).name; }, "twice"},
        {"backwards range", [](Tables& t) { t.Item(2572).data3 = t.Item(2572).data4 + 1; }, "runs backwards"},
        {"free raise", [](Tables& t) { t.characters[7].hpMoney = 0; }, "row 7: every raise must cost"},
        {"missing level", [](Tables& t) { t.characters.pop_back(); }, "hero levels: 20 rows, 21 needed"},
    };
    for (const Breakage& b : breakages) {
        SCOPED_TRACE(b.what);
        // A fresh copy for each case, so one breakage cannot cause or hide the next one's message.
        Tables copy = shipped;
        b.apply(copy);
        const std::vector<std::string> problems = ValidateTables(copy.monsters, copy.items, copy.characters);
        // An edit may upset more than one rule, so it is enough that one of the messages holds the
        // expected text.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(b.problem) != std::string::npos;
        })) << testing::PrintToString(problems);
    }
}

}  // namespace
}  // namespace wk
