// Long-press texts: an item's stat with the worn item's options (none on the upgrade picture), an artifact's
// numbers at its level, an attribute's text, a monster's values; names that are not numbers, and ids outside
// the tables, give an empty text instead of a crash.
#include "platform/ui/tooltip.h"
#include "data/saved_state_catalogue.h"
#include "platform/core/resources.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_builder.h"
#include "play/play_fixture.h"
#include "progression/tooltip_manager.h"
#include "progression/tooltip_texts.h"

namespace wk::test {
namespace {

// Loads the shipped localization in English and builds the play scene before each test, then
// compares tooltip texts with exact strings or telling fragments. The earlier tests call
// TooltipText directly with items, artifact numbers and monster object names. The last two go
// through a TooltipManager component, whose OnPress writes its description and shows or hides the
// shared Tooltip instance. The localization is static state that outlives a test, so the
// destructor clears it, which also undoes the switch to German.
class TooltipTest : public PlayTest {
protected:
    void SetUp() override {
        // A failed assertion here ends SetUp, and gtest then skips the test body, so no test runs
        // without the texts or the scene.
        ASSERT_TRUE(Localization::Load(ReadShipped("assets/localization.csv")));
        ASSERT_TRUE(Localization::SetLanguage("English"));
        BuildPlay();
    }
    ~TooltipTest() override { Localization::Clear(); }
};

TEST_F(TooltipTest, AnItemShowsItsStatAndTheWornItemsOptionsButNotOnTheUpgradePicture) {
    ITEM sword;
    sword.type = CharacterManager::kTypeWeapon;
    sword.data1 = 12;
    sword.data2 = 18;
    // The 7 comes back as "Knockback +7%", while the 0 set next must add no line, which the exact
    // match proves.
    hero->SetOption(EquipSlot::Weapon, 1, 7);
    hero->SetOption(EquipSlot::Weapon, 2, 0);
    EXPECT_EQ(TooltipText::Item(sword, hero, false), "Atk : 12 - 18\nKnockback +7%");
    EXPECT_EQ(TooltipText::Item(sword, hero, true), "Atk : 12 - 18");
    ITEM helmet;
    helmet.type = CharacterManager::kTypeHelmet;
    helmet.data1 = 9;
    EXPECT_EQ(TooltipText::Item(helmet, hero, false), "Def : 9");
    EXPECT_EQ(TooltipText::Item(ITEM{}, hero, false), "") << "a name with no table row";
}

TEST_F(TooltipTest, AnArtifactStatesItsBonusAtItsLevel) {
    // The levels tested fit 8% plus 2 points per level: 8 + 5 x 2 = 18 here, and plain 8 at level
    // 0.
    const std::string at5 = TooltipText::Artifact(15, 5);
    EXPECT_NE(at5.find("18%"), std::string::npos) << at5;
    EXPECT_NE(at5.find("of 3 more"), std::string::npos) << at5;
    EXPECT_EQ(at5.find("[%"), std::string::npos);
    EXPECT_NE(TooltipText::Artifact(15, 0).find("8%"), std::string::npos);
    EXPECT_NE(TooltipText::Artifact(15, 0).find("of 0 more"), std::string::npos);
    // The level comes from the store.
    Saved::Set(Saved::kArtifactLevels[4], 5);
    // Artifact 15 reads entry 4 because the stored levels start at artifact 11: 15 - 11 = 4.
    EXPECT_EQ(TooltipText::ArtifactLevel(15), 5);
    EXPECT_EQ(TooltipText::Artifact(15, TooltipText::ArtifactLevel(15)), at5);
    EXPECT_EQ(TooltipText::Artifact(1, 9), Localization::Get("Artifact1_Desc")) << "artifacts 1-10 have no numbers";
    EXPECT_EQ(TooltipText::Artifact(0, 1), "");
    EXPECT_EQ(TooltipText::Artifact(21, 1), "");
}

TEST_F(TooltipTest, AMonsterShowsItsNameAndBaseValuesAndAStrangeEntryShowsNothing) {
    ASSERT_GE(game->monsterArray.size(), 2u);
    // A monster's object name is 1000 plus its row, so "1001(Clone)" means row 1, and the table
    // needs at least two rows.
    const MonsterProperty& m = game->monsterArray[1];
    EXPECT_EQ(TooltipText::Monster(game->monsterArray, "1001(Clone)"),
              fmt::format("[FFFF00]{}\n[-]Atk : {}\nMelee Def : {}\nMagic Def : {}\nHealth : {}", m.name, m.atk,
                          m.p_def, m.m_def, m.hp));
    // "999" would give row -1, and 99999999999 does not fit a 32-bit int; the others are not a
    // plain number before the suffix.
    for (const char* strange :
         {"", "(Clone)", "abc(Clone)", "999(Clone)", "-1000", "1000x", "99999999999(Clone)", "Monster(Clone)"})
        EXPECT_EQ(TooltipText::Monster(game->monsterArray, strange), "") << strange;
    // With N rows the last valid number is 1000 + N - 1, so this is the first one past the end.
    const std::string past = fmt::format("{}(Clone)", 1000 + game->monsterArray.size());
    EXPECT_EQ(TooltipText::Monster(game->monsterArray, past), "");
    ASSERT_TRUE(Localization::SetLanguage("German"));
    EXPECT_TRUE(TooltipText::Monster(game->monsterArray, "1001(Clone)").starts_with("[FFFF00]Fledermaus\n[-]Angr"))
        << "the name in the player's language";
    // The whole text must be the number: a leading space is refused, where std::stoi would skip
    // it.
    EXPECT_EQ(TooltipText::NumberIn("20"), 20);
    EXPECT_EQ(TooltipText::NumberIn(" 20"), std::nullopt);
}

TEST_F(TooltipTest, HoldingAnAttributeShowsItsTextAndLettingGoHidesIt) {
    Transform& ui = Ui::CreateRoot(scene());
    Ui::MakeTooltip(ui, "tooltip");
    // The component gets no kind or id here, so the object's name is what leads it to the strength
    // text.
    GameObject& label = Ui::CreateObject(ui, "StrengthTip");
    auto& tip = label.AddComponent<TooltipManager>();
    Step(1);
    tip.OnPress(true);
    EXPECT_EQ(tip.description, "Strength raises your melee attack.");
    ASSERT_NE(Tooltip::instance(), nullptr);
    EXPECT_TRUE(Tooltip::instance()->showing());
    tip.OnPress(false);
    EXPECT_FALSE(Tooltip::instance()->showing());
}

TEST_F(TooltipTest, AHudArtifactIsSilentWhileTheShopIsOpen) {
    Transform& ui = Ui::CreateRoot(scene());
    Ui::MakeTooltip(ui, "tooltip");
    GameObject& slot = Ui::CreateObject(ui, "Slot");
    Ui::CreateObject(slot.transform(), "Label");
    GameObject& picture = Ui::CreateObject(slot.transform(), "Texture");
    auto& tip = picture.AddComponent<TooltipManager>();
    tip.kind = TooltipManager::Kind::Artifact;
    tip.game = game;
    // A marker that shows whether OnPress rewrote the description: it survives the press in the
    // shop and becomes empty in the one during play.
    tip.description = "before";
    Step(1);
    game->SetState(GameState::SHOP);
    tip.OnPress(true);
    EXPECT_EQ(tip.description, "before");
    EXPECT_FALSE(Tooltip::instance()->showing());
    game->SetState(GameState::PLAY);
    tip.OnPress(true);
    EXPECT_EQ(tip.description, "") << "a slot without a picture explains nothing";
}

}  // namespace
}  // namespace wk::test
