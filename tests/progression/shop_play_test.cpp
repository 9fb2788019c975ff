// The shop and the artifacts in a running play scene: bought from the game-over panel and from play, a fight
// with the stronger hero, the monster tab when levels do not rise by themselves, and a worn and a found
// artifact. Set WENDELKIN_SHOP_SHOTS to a folder to keep screenshots of the tabs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "combat/monster_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/view_seam.h"
#include "platform/core/resources.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/localization.h"
#include "play/drawn_main_scene.h"
#include "progression/artifact_finder.h"
#include "progression/price_text.h"
#include "progression/shop_manager.h"
#include "progression/ui_picture.h"
#include "support/temp_folder.h"

namespace wk {
namespace {

// Plays the shop and the artifacts through the drawn main scene: buttons are clicked by their
// path, frames are stepped, and the outcome is read from labels, the hero and the saved values.
// Click steps one frame after the press, so the next lookup meets an updated scene. The fixtures
// derived from this one write their saved values before calling this SetUp, because the scene
// takes up worn artifacts while it is being built.
class ShopPlayTest : public test::DrawnMainSceneTest {
protected:
    // The shipped texts, so the screenshots read as the player sees them.
    void SetUp() override {
        // The asset folder comes first since the texts are loaded from it, and the base SetUp
        // last, so the scene is built with both in place.
        Resources::SetRoot(WENDELKIN_ASSET_DIR);
        Localization::LoadFromAssets();
        DrawnMainSceneTest::SetUp();
    }
    // The texts are static, so without this the French of one test would carry over into the next.
    ~ShopPlayTest() override { Localization::Clear(); }
    // Asks for activeInHierarchy and not just activeSelf, so a button inside a closed tab fails
    // here with its path. A failed ASSERT leaves only this helper, and the test itself goes on.
    void Click(std::string_view path) {
        GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        o->GetComponent<Button>()->Click();
        Step();
    }
    // Without the environment variable the picture goes to the temporary folder, so the capture
    // itself is tested on every run.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("WENDELKIN_SHOP_SHOTS");
        const std::string path = dir ? (std::filesystem::path(dir) / name).string() : temp.File(name);
        EXPECT_TRUE(screen->CaptureScreenPng(path));
    }
    ShopManager& Shop() { return *ShopManager::instance; }
    test::TempFolder temp;
};

TEST_F(ShopPlayTest, BuyingOnEveryTabFromTheGameOverPanelShowsOnTheHudTheHeroAndTheStore) {
    game->AddGold(20000);
    hero->AddGem(40);
    game->GameOverSetData();
    // The hero falls, then the panel opens.
    for (int i = 0; i < 600 && (!game->objGameover->activeSelf() || View::IsPlaying(game->objGameover, "open")); ++i)
        Step();
    Click("MainUI/GameOver/ShopButton");
    ASSERT_EQ(game->gameState, GameState::SHOP);
    Shot("story-hero.png");
    Click("Shop/CharPanel/strLabel/Button");
    Click("Shop/CharPanel/hpLabel/Button");
    EXPECT_EQ(hero->str, 1);
    EXPECT_EQ(hero->hpMax, game->charArray[1].hp);
    Click("Shop/ItemTab");
    // Remembered before the upgrade, because the expected id and the amount spent are both worked
    // out from it.
    const int32_t weapon = hero->weaponID;
    Click("Shop/ItemPanel/UpgradeButton");
    // The roll has to follow the upgrade: an upgrade sets the options back to 0, and a bonus
    // rolled earlier would be lost.
    Click("Shop/ItemPanel/OptionButton");
    Shot("story-gear.png");
    EXPECT_EQ(hero->weaponID, weapon + 1);
    EXPECT_GT(hero->weaponOption1, 0);
    Click("Shop/PotionTab");
    Click("Shop/PotionPanel/manaLabel/Button");
    Shot("story-potions.png");
    EXPECT_EQ(hero->GetManaPotion(), 2);

    // The upgrade costs the new item's price once and the option roll twice, which makes three.
    // The 64-bit factor keeps the product from overflowing.
    const int64_t spent = game->FindItem(weapon + 1).price * int64_t{3};
    EXPECT_EQ(game->coinAmount, 20000 - spent);
    EXPECT_EQ(View::GetText(game->coinLabel), PriceText::Grouped(game->coinAmount) + " G");
    EXPECT_EQ(View::GetText(hero->gemLabel), std::to_string(hero->GetGem()));
    EXPECT_EQ(Saved::Get(Saved::kWeapon, 0), weapon + 1);
    EXPECT_EQ(Saved::Get(Saved::kWeaponOption1, 0), hero->weaponOption1);
    EXPECT_EQ(Saved::Get(Saved::kStr, 0), 1);
    EXPECT_EQ(Saved::Get(Saved::kManaPotion, 0), 2);

    Click("Shop/CloseButton");
    // The shop returns to the state it was opened from, here the game-over panel and not play.
    EXPECT_EQ(game->gameState, GameState::GAMEOVER);
}

TEST_F(ShopPlayTest, TheItemTabNamesTheWornAndTheNextItemInThePlayersLanguage) {
    game->AddGold(20000);
    // The language is set before the shop opens, so its labels are written in French from the
    // start.
    ASSERT_TRUE(Localization::SetLanguage("French"));
    game->OpenShop();
    Click("Shop/ItemTab");
    // The item tab begins with the weapon, so the armour has to be chosen before its names can be
    // read.
    Click("Shop/ItemPanel/armorLabel");
    EXPECT_EQ(View::GetText(Find("Shop/ItemPanel/SelectedItem/Name")), "Armure de cuir");
    EXPECT_EQ(View::GetText(Find("Shop/ItemPanel/UpgradeItem/Name")), "Armure cloutée");
    Click("Shop/ItemPanel/UpgradeButton");
    EXPECT_EQ(game->FindItem(hero->GetArmorID()).name, "Studded Armor") << "the table name stays the identity";
    // The upgrade moves both names on by one: what was offered is now worn, and the item after it
    // is offered.
    EXPECT_EQ(View::GetText(Find("Shop/ItemPanel/SelectedItem/Name")), "Armure cloutée");
    EXPECT_EQ(View::GetText(Find("Shop/ItemPanel/UpgradeItem/Name")), "Armure de bronze");
}

TEST_F(ShopPlayTest, TheStrongerHeroFightsOnAfterTheShop) {
    const int32_t attackBefore = hero->GetMinNoramlAtk();
    game->AddGold(5000);
    hero->AddGem(10);
    Click("MainUI/ShopButton");
    Click("Shop/CharPanel/strLabel/Button");
    Click("Shop/ItemTab");
    Click("Shop/ItemPanel/UpgradeButton");
    Click("Shop/CloseButton");
    ASSERT_EQ(game->gameState, GameState::PLAY);
    EXPECT_GT(hero->GetMinNoramlAtk(), attackBefore);
    // This player has read the hints already.
    game->tutorialTipDeco = game->tutorialTipChest = 1;
    // With the decoration and chest hints marked as seen, neither can pause the walk.
    input->Queue(InputEvent::Named(InputEvent::Kind::Press, "GoButton"));
    // Gives the hero 3600 frames, one minute at 60 a second, and stops at the first kill.
    for (int frame = 0; frame < 60 * 60 && game->resultData.killTotal == 0; ++frame) Step();
    EXPECT_GT(game->resultData.killTotal, 0) << "the walking hero kills on the road";
}

TEST_F(ShopPlayTest, TheMonsterTabSellsOnlyTheNextMonster) {
    game->isLevelupMode = false;
    // The scene was built with levels rising by themselves, which hides this tab. So the tab is
    // switched on, filled and given its place by hand before the shop opens.
    Shop().objMonsterTab->SetActive(true);
    Shop().InitMonster();
    Shop().SpreadTabs();
    game->OpenShop();
    Click("Shop/MonsterTab");
    // At monster level 1 the row 1000 is already reached and has no button, 1001 is for sale and
    // shows its price, and the rows from 1002 on are locked.
    EXPECT_TRUE(Find("Shop/MonsterPanel/Grid/1000(Clone)/MonsterTexture")->activeSelf());
    EXPECT_FALSE(Find("Shop/MonsterPanel/Grid/1000(Clone)/Button")->activeSelf());
    EXPECT_TRUE(Find("Shop/MonsterPanel/Grid/1001(Clone)/Button/Label")->activeSelf());
    EXPECT_TRUE(Find("Shop/MonsterPanel/Grid/1002(Clone)/Button/Texture")->activeSelf());
    Click("Shop/MonsterPanel/Grid/1003(Clone)/Button");
    EXPECT_EQ(View::GetText(Find("Shop/Notice/Label")), Text::Get("Locked"));
    Click("Shop/MonsterPanel/Grid/1001(Clone)/Button");
    EXPECT_EQ(game->GetMonsterLevel(), 1) << "no gold";
    EXPECT_EQ(View::GetText(Find("Shop/Notice/Label")), Text::Get("NoGold"));
    // Exactly the price, taken from the row of the monster being bought.
    game->AddGold(game->monsterArray[1].up_money);
    Click("Shop/MonsterPanel/Grid/1001(Clone)/Button");
    EXPECT_EQ(game->GetMonsterLevel(), 2);
    EXPECT_EQ(Saved::Get(Saved::kMonLv, 0), 2);
    // The purchase shifts the list by one: 1001 counts as reached and 1002 is now for sale.
    EXPECT_TRUE(Find("Shop/MonsterPanel/Grid/1001(Clone)/MonsterTexture")->activeSelf());
    EXPECT_TRUE(Find("Shop/MonsterPanel/Grid/1002(Clone)/Button/Label")->activeSelf());
    Step(30);
    Shot("story-monsters.png");
}

TEST_F(ShopPlayTest, ATapOnTheSecretCaveFindsTheSkyArtifactOnce) {
    // The cast is unchecked and relies on the scene having put an ArtifactFinder here.
    auto& finder = *static_cast<ArtifactFinder*>(game->artifacts);
    // Deeds pay only once a Story artifact is owned, so one is planted; without it the tap would
    // find nothing.
    finder.collection.SetArtifact(1);
    GameObject* spot = Find("PlayArea/MapManager/Map2/SecretSpot");
    ASSERT_NE(spot, nullptr);
    spot->SetActive(true);
    Step();
    // The tap is given in screen coordinates, so it takes the player's way through camera and
    // input and does not call the finder directly.
    const Vector2 at = Camera::main()->WorldToScreenPoint(spot->transform().position());
    input->Queue(InputEvent::At(InputEvent::Kind::Tap, at));
    Step(3);
    EXPECT_TRUE(finder.HaveSkyArtifact());
    EXPECT_EQ(Saved::Get(Saved::kHaveSkyArtifact, 0), 1);
    EXPECT_EQ(finder.collection.GetArtifactCount(10), 2);
    input->Queue(InputEvent::At(InputEvent::Kind::Tap, at));
    Step(3);
    // Still the planted artifact and the sky one; the second tap adds none.
    EXPECT_EQ(finder.collection.GetArtifactCount(10), 2);
}

class WornArtifactTest : public ShopPlayTest {
protected:
    void SetUp() override {
        // The fifth character marks artifact 5 as owned, and the second slot wears it.
        Saved::Set(Saved::kArtifact, "00001000000000000000");
        Saved::Set(Saved::kCharArtifact2, 5);
        ShopPlayTest::SetUp();
    }
};

TEST_F(WornArtifactTest, AWornArtifactShowsOnTheHudAndAFoundOneIsPresented) {
    EXPECT_EQ(game->artifactAbility.defenceRate, 30);
    const ITEM& armor = game->FindItem(hero->armorID);
    // A rate of 30 means 130 percent of the armour's value in whole numbers: 10 would become 13.
    // The hero's own defence may add to that, hence "at least".
    EXPECT_GE(hero->GetDef(), armor.data1 * 13 / 10) << "the defence bonus counts in the fight";
    EXPECT_TRUE(Find("MainUI/Artifact/Label")->activeSelf());
    // The artifact is worn in the second slot but shown in the first HUD place, so the HUD closes
    // the gap left by the empty slot.
    EXPECT_EQ(UiPicture::NameOf(Find("MainUI/Artifact/1")), "5");
    EXPECT_FALSE(Find("MainUI/Artifact/2")->activeSelf());

    game->OnDeveloperKey("Tab");
    EXPECT_EQ(game->gameState, GameState::GETARTIFACT);
    GameObject* shown = Find("ArtifactShow");
    // Waits half a second beyond the delay, so the presentation is surely open.
    Step(static_cast<int>(ArtifactFinder::kShowAfter * 60) + 30);
    EXPECT_TRUE(shown->activeSelf());
    Shot("artifact-found.png");
    Step(5 * 60);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(game->gameState, GameState::PLAY);
    int32_t levels = 0;
    // Which artifact is found is not fixed, so the levels are summed: exactly one must have gone
    // up by one.
    for (const IntKey& key : Saved::kArtifactLevels) levels += Saved::Get(key, 0);
    EXPECT_EQ(levels, 1);
}

}  // namespace
}  // namespace wk

namespace wk {
namespace {

class WornProtectionTest : public ShopPlayTest {
protected:
    void SetUp() override {
        // The thirteenth character owns the jewel and the first slot wears it. At level 10 its
        // chance is 3 + 2 * 10 = 23, the highest it can reach.
        Saved::Set(Saved::kArtifact, "00000000000010000000");
        Saved::Set(Saved::kJewelProtectectionLevel, 10);
        Saved::Set(Saved::kCharArtifact1, 13);
        ShopPlayTest::SetUp();
    }
};

TEST_F(WornProtectionTest, TheJewelsBubbleBlocksAHitAfterAKillAndItsHudSlotFlashes) {
    EXPECT_EQ(game->artifactAbility.chanceProtect, 23);
    // Large enough that a single skill hit kills any monster used here.
    hero->skillAtk = 1'000'000;
    GameObject* flash = Find("MainUI/Artifact/1/Flash");
    ASSERT_NE(flash, nullptr);
    int kills = 0;
    // The bubble comes by chance at a kill, so the loop kills until it appears. At 23 in 100, two
    // hundred misses in a row are practically impossible.
    for (; kills < 200 && !hero->objShieldEffect->activeSelf(); ++kills) {
        GameObject* o = game->monsterPool->pop();
        o->transform().SetLocalPosition({200, MonsterManager::kGroundY, -2});
        auto* m = o->GetComponent<MonsterManager>();
        m->SetData(game->monsterArray[0], MonsterManager::kNormal);
        o->SetActive(true);
        m->Hitted(kAttackSkill);
        // Gives the kill two frames to take effect before the shield is looked at again.
        Step(2);
    }
    ASSERT_TRUE(hero->objShieldEffect->activeSelf()) << "no protection in " << kills << " kills";
    // Zero would mean that the bubble was there before any kill.
    EXPECT_GT(kills, 0);
    EXPECT_TRUE(flash->activeSelf());
    Shot("protection.png");
    const int32_t hp = hero->GetCurHP();
    hero->Hitted(500);
    EXPECT_EQ(hero->GetCurHP(), hp) << "the bubble takes the blow";
    // Ten frames more than the second the flash lasts.
    Step(70);
    EXPECT_FALSE(flash->activeSelf()) << "the flash lasts a second";
}

}  // namespace
}  // namespace wk
