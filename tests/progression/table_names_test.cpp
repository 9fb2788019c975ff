// The names a player reads for items and monsters: one key per table row, its text in the current language,
// the table name where the key has no text, and a text in every language for every shipped row.
#include "progression/table_names.h"

#include <gtest/gtest.h>

#include "data/table_loaders.h"
#include "platform/ui/localization.h"
#include "play/play_fixture.h"

namespace wk {
namespace {

class TableNamesTest : public ::testing::Test {
protected:
    ~TableNamesTest() override { Localization::Clear(); }
};

TEST_F(TableNamesTest, AShownNameFollowsTheLanguageAndFallsBackToTheTableName) {
    ASSERT_TRUE(
        Localization::Load("KEY,English,German\n"
                           "Item_WoodenSword,Wooden Sword,Holzschwert\n"
                           "Monster_RedDragon,Red Dragon,Roter Drache\n"
                           "Item_IronSword,Iron Sword,\n"));
    ASSERT_TRUE(Localization::SetLanguage("German"));
    ITEM sword;
    sword.name = "Wooden Sword";
    MonsterProperty dragon;
    dragon.name = "Red Dragon";
    EXPECT_EQ(TableNames::Item(sword), "Holzschwert");
    EXPECT_EQ(TableNames::Monster(dragon), "Roter Drache");
    EXPECT_EQ(sword.name, "Wooden Sword") << "the row keeps its identity";

    ITEM blank;
    blank.name = "Iron Sword";
    EXPECT_EQ(TableNames::Item(blank), "Iron Sword") << "an empty cell";
    ITEM unknown;
    unknown.name = "Glass Sword";
    EXPECT_EQ(TableNames::Item(unknown), "Glass Sword") << "no key";
    EXPECT_EQ(TableNames::Item(ITEM{}), "") << "the all-zero item of a name with no row";
    MonsterProperty stranger;
    stranger.name = "Sea Serpent";
    EXPECT_EQ(TableNames::Monster(stranger), "Sea Serpent");
}

TEST_F(TableNamesTest, KeysAreTheKindAndTheTableNameWithoutSpaces) {
    EXPECT_EQ(TableNames::ItemKey("Wooden Sword"), "Item_WoodenSword");
    EXPECT_EQ(TableNames::ItemKey("Legendary Staff"), "Item_LegendaryStaff");
    EXPECT_EQ(TableNames::MonsterKey("Slime"), "Monster_Slime");
    EXPECT_EQ(TableNames::MonsterKey("Red Dragon"), "Monster_RedDragon");
    EXPECT_NE(TableNames::ItemKey("Titan"), TableNames::MonsterKey("Titan"));
}

// Every row of the shipped tables has its key, whose English text is the table name and whose other cells are
// all written (the shipped-table test checks their glyphs and the label walk their fit).
TEST_F(TableNamesTest, EveryShippedItemAndMonsterHasItsNameInEveryLanguage) {
    ASSERT_TRUE(Localization::Load(test::ReadShipped("assets/localization.csv")));
    auto items = LoadItemData(test::ReadShipped("assets/data/item.csv"), "item.csv");
    auto monsters = LoadMonsterData(test::ReadShipped("assets/data/monster.csv"), "monster.csv");
    ASSERT_TRUE(items.Ok() && monsters.Ok());
    std::vector<std::pair<std::string, std::string>> rows;  // key, table name
    for (const ITEM& item : items.Value()) rows.emplace_back(TableNames::ItemKey(item.name), item.name);
    for (const MonsterProperty& m : monsters.Value()) rows.emplace_back(TableNames::MonsterKey(m.name), m.name);
    ASSERT_EQ(rows.size(), items.Value().size() + monsters.Value().size());
    for (const std::string_view language : Localization::kLanguages) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        for (const auto& [key, name] : rows) {
            ASSERT_TRUE(Localization::Has(key)) << key;
            const std::string text = Localization::Get(key);
            EXPECT_NE(text, key) << language << ": " << key << " has no text";
            if (language == "English") {
                EXPECT_EQ(text, name) << key;
            }
        }
    }
}

}  // namespace
}  // namespace wk
