// The shop in the real play scene: attribute raises for gems, item upgrades and option rolls for gold,
// potions by what is held, the monster tab, and the tables the shop reads.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cctype>
#include <set>
#include <vector>

#include "data/saved_state_catalogue.h"
#include "field/view_seam.h"
#include "platform/ui/button.h"
#include "play/drawn_main_scene.h"
#include "progression/equipment_slots.h"
#include "progression/item_catalogue.h"
#include "progression/item_tab_manager.h"
#include "progression/price_text.h"
#include "progression/shop_manager.h"

namespace wk {
namespace {

// Presses the shop's buttons in the drawn main scene and compares labels, hero values and saved
// values around each purchase. Press steps no frame, so a label has to be right as soon as the
// click returns. After setting an attribute or a potion count by hand, a test calls the shop's own
// update to have the prices written again. The last test needs no scene and puts a three-item list
// through the catalogue and the price text.
class ShopTest : public test::DrawnMainSceneTest {
protected:
    void Press(std::string_view path) {
        GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        o->GetComponent<Button>()->Click();
    }
    std::string TextOf(std::string_view path) { return View::GetText(Find(path)); }
    ShopManager& Shop() { return *ShopManager::instance; }
};

TEST_F(ShopTest, AnAttributeRaiseSpendsItsRowsGemsUpToTheLevelLimit) {
    hero->AddGem(100);
    game->OpenShop();
    // Row n of the table holds the price and the values of level n, so a hero at level 0 pays from
    // row 1 and sees row 2 priced afterwards.
    const int32_t price = game->charArray[1].strMoney;
    EXPECT_EQ(TextOf("Shop/CharPanel/strLabel/Money/Label"), std::to_string(price));
    const int32_t attack = game->charArray[1].p_atk;
    // The gain line sets the attack of the present row against that of the next one.
    EXPECT_EQ(TextOf("Shop/CharPanel/strLabel/Gain"),
              fmt::format("{} {} → {}", Text::Get("Atk"), game->charArray[0].p_atk, attack));
    Press("Shop/CharPanel/strLabel/Button");
    EXPECT_EQ(hero->str, 1);
    EXPECT_EQ(hero->normalAtk, attack);
    EXPECT_EQ(hero->GetGem(), 100 - price);
    EXPECT_EQ(Saved::Get(Saved::kStr, 0), 1);
    EXPECT_EQ(Saved::Get(Saved::kGem, 0), 100 - price);
    EXPECT_EQ(TextOf("Shop/CharPanel/strLabel/Money/Label"), std::to_string(game->charArray[2].strMoney));
    EXPECT_EQ(View::GetTint(Find("Shop/CharPanel/strLabel/1")), Shop().LvUpColor);

    // The last raise is priced from row 10; at the limit the row shows 0 and offers no button.
    hero->str = 9;
    // The attribute was written past the shop, so its rows must be refreshed before the label can
    // be read.
    Shop().CharacterUpdate();
    EXPECT_EQ(TextOf("Shop/CharPanel/strLabel/Money/Label"), std::to_string(game->charArray[10].strMoney));
    hero->str = 10;
    Shop().CharacterUpdate();
    EXPECT_EQ(TextOf("Shop/CharPanel/strLabel/Money/Label"), "0");
    EXPECT_FALSE(Find("Shop/CharPanel/strLabel/Button")->activeSelf());

    // Too few gems: nothing changes, and the price shows red.
    hero->SetGem(0);
    Shop().CharacterUpdate();
    EXPECT_EQ(View::GetTint(Find("Shop/CharPanel/dexLabel/Money/Label")), Shop().unaffordableColor);
    // The button stays active with too few gems, as Press itself demands. The refusal happens in
    // the purchase and not by hiding the button.
    Press("Shop/CharPanel/dexLabel/Button");
    EXPECT_EQ(hero->dex, 0);
}

// A notice shown while another is up stays its own whole time.
TEST_F(ShopTest, ANoticeShownOverAnotherStaysItsWholeTime) {
    game->OpenShop();
    GameObject* notice = Find("Shop/Notice");
    ASSERT_NE(notice, nullptr);
    Shop().ShowNotice("first", 1.f);
    Step(48);  // 0.8 s
    Shop().ShowNotice("second", 1.f);
    Step(24);  // 1.2 s: past the first notice's end
    EXPECT_TRUE(notice->activeSelf()) << "the second notice was hidden with the first";
    EXPECT_EQ(TextOf("Shop/Notice/Label"), "second");
    Step(42);  // 1.9 s: past the second one's end
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(ShopTest, PotionsCostByWhatIsHeld) {
    game->OpenShop();
    Press("Shop/PotionTab");
    EXPECT_TRUE(Find("Shop/PotionPanel")->activeInHierarchy());
    hero->AddGem(5);
    // The price is 3 gems for each potion held: 3 with one, 6 with two and 0 with none. Of the 5
    // gems, 2 are left after the first purchase, too few for the second.
    EXPECT_EQ(TextOf("Shop/PotionPanel/hpLabel/Money/Label"), "3");
    Press("Shop/PotionPanel/hpLabel/Button");
    EXPECT_EQ(hero->GetHPPotion(), 2);
    EXPECT_EQ(hero->GetGem(), 2);
    EXPECT_EQ(TextOf("Shop/PotionPanel/hpLabel/Money/Label"), "6");
    EXPECT_EQ(TextOf("Shop/PotionPanel/hpLabel/HPPotion/Label"), "2");
    Press("Shop/PotionPanel/hpLabel/Button");
    EXPECT_EQ(hero->GetHPPotion(), 2) << "6 gems asked, 2 held";
    hero->SetManaPotion(0);
    Shop().PotionUpdate();
    EXPECT_EQ(TextOf("Shop/PotionPanel/manaLabel/Money/Label"), "0");
    Press("Shop/PotionPanel/manaLabel/Button");
    EXPECT_EQ(hero->GetManaPotion(), 1) << "with none held the next one is free";
}

TEST_F(ShopTest, AnUpgradeSpendsTheNextItemsPriceAndClearsTheOptions) {
    game->OpenShop();
    Press("Shop/ItemTab");
    const int32_t worn = hero->weaponID;
    // Items of a chain have consecutive ids, so the next one is the worn id plus one, and it is
    // that item's price that is asked.
    const int32_t price = Shop().FindRequireMoney(worn + 1);
    EXPECT_EQ(TextOf("Shop/ItemPanel/Money/Label"), PriceText::Gold(price));
    game->AddGold(10);
    Press("Shop/ItemPanel/UpgradeButton");
    EXPECT_EQ(hero->weaponID, worn) << "short of gold";
    // A refused purchase takes no gold.
    EXPECT_EQ(game->coinAmount, 10);

    // Together with the 10 already held this covers the price and leaves 10 over, which shows that
    // exactly the price was taken.
    game->AddGold(price);
    // Planted so that the reset to 0 can be seen: options belong to the old item and do not pass
    // to the new one.
    hero->weaponOption1 = 4;
    Press("Shop/ItemPanel/UpgradeButton");
    EXPECT_EQ(hero->weaponID, worn + 1);
    EXPECT_EQ(Saved::Get(Saved::kWeapon, 0), worn + 1);
    EXPECT_EQ(game->coinAmount, 10);
    EXPECT_EQ(hero->weaponOption1, 0);
    EXPECT_EQ(View::GetMainTexture(hero->objWeapon), game->FindItem(worn + 1).itemTexturePath);
}

TEST_F(ShopTest, AnOptionRollCostsTwiceThePriceAndStaysInTheItemsRanges) {
    game->OpenShop();
    Press("Shop/ItemTab");
    Press("Shop/ItemPanel/armorLabel");
    EXPECT_EQ(ItemTabManager::instance->selectedType, "armor");
    const ITEM armor = game->FindItem(hero->armorID);
    // Widened before doubling, since twice a large 32-bit price would overflow.
    const int64_t price = 2 * int64_t{armor.price};
    EXPECT_EQ(Shop().OptionPrice(armor.id), price);
    EXPECT_EQ(TextOf("Shop/ItemPanel/OptionMoney/Label"), PriceText::Gold(price));
    // Gold for exactly forty rolls, so the 0 after the loop proves that each roll cost the same.
    game->AddGold(price * 40);
    // A set is sorted, so its first and last elements are the lowest and highest roll seen.
    std::set<int32_t> first, second;
    for (int roll = 0; roll < 40; ++roll) {
        Press("Shop/ItemPanel/OptionButton");
        first.insert(hero->armorOption1);
        second.insert(hero->armorOption2);
    }
    EXPECT_EQ(game->coinAmount, 0);
    // Both ends of a range can be rolled: data3 to data4 for the first option and data5 to data6
    // for the second. Forty rolls are expected to reach all four ends.
    EXPECT_EQ(*first.begin(), armor.data3);
    EXPECT_EQ(*first.rbegin(), armor.data4);
    EXPECT_EQ(*second.begin(), armor.data5);
    EXPECT_EQ(*second.rbegin(), armor.data6);
    EXPECT_EQ(Saved::Get(Saved::kArmorOption1, -1), hero->armorOption1);
    // The roll must also recompute the hero's health limit, or the new bonus would wait for some
    // later refresh.
    EXPECT_EQ(hero->hpMax, hero->HpMaxAt(hero->end)) << "the hero's values follow at once";
    EXPECT_NE(TextOf("Shop/ItemPanel/ItemInfo/Label").find(fmt::format("+{}%", hero->armorOption1)), std::string::npos);
}

TEST_F(ShopTest, TheMonsterTabIsOfferedOnlyWhenLevelsDoNotRiseByThemselves) {
    // In this mode monsters gain levels without being bought, so the tab would have nothing to
    // sell.
    EXPECT_TRUE(game->isLevelupMode);
    EXPECT_FALSE(Find("Shop/MonsterTab")->activeSelf());
}

TEST_F(ShopTest, ANoticeOnTheShopOpenedDuringPlayHidesThoughTimeStandsAndALaterOneKeepsItsTime) {
    game->OpenShop();
    ASSERT_EQ(Time::timeScale(), 0.f);
    GameObject* notice = Shop().labelNotice;
    game->DisplayError("first", 1.f);
    Step(40);
    game->DisplayError("second", 1.f);
    Step(40);
    EXPECT_TRUE(notice->activeSelf()) << "the second notice has its own second";
    Step(30);
    EXPECT_FALSE(notice->activeSelf());
}

// The numbers of one side of the item tab's gain line ("Def 2 → 3", "Atk 6-9 → 7-10", "Knockback 1-3% → 2-5%").
std::vector<int> Numbers(std::string_view text) {
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        int n = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) n = n * 10 + (text[i] - '0');
        numbers.push_back(n);
    }
    return numbers;
}

TEST_F(ShopTest, EveryUpgradeInTheTableRaisesWhatTheItemTabShows) {
    // Endless chains run on across the grades, so they hold every pair the Story chains do.
    game->isEndlessMode = true;
    game->OpenShop();
    Press("Shop/ItemTab");
    int pairs = 0;
    for (const ITEM& item : game->itemArray) {
        if (!ItemCatalogue::IsSameType(game->itemArray, item.id, item.id + 1, true)) continue;
        const EquipmentSlot* slot = EquipmentSlots::ByType(item.type);
        ASSERT_NE(slot, nullptr) << item.id;
        hero->SetSlotID(slot->slot, item.id);
        ItemTabManager::instance->Select(slot->name);
        const std::string gain = TextOf("Shop/ItemPanel/Gain");
        const size_t arrow = gain.find("→");
        ASSERT_NE(arrow, std::string::npos) << item.id << ": " << gain;
        const std::vector<int> now = Numbers(std::string_view(gain).substr(0, arrow));
        const std::vector<int> next = Numbers(std::string_view(gain).substr(arrow));
        ASSERT_EQ(now.size(), next.size()) << gain;
        ASSERT_FALSE(now.empty()) << gain;
        for (size_t i = 0; i < now.size(); ++i) EXPECT_LE(now[i], next[i]) << item.id << ": " << gain;
        EXPECT_NE(now, next) << item.name << " → " << game->FindItem(item.id + 1).name << " adds nothing: " << gain;
        ++pairs;
    }
    EXPECT_GT(pairs, 100) << "the whole table was walked";
}

TEST(ItemCatalogueTest, ChainsFollowTypeAndInStorySubtype) {
    auto item = [](int32_t id, int32_t type, int32_t subtype) {
        ITEM i;
        i.id = id;
        i.type = type;
        i.subtype = subtype;
        return i;
    };
    // The first two share a type but not a subtype, and the third is of another type. Id 2013 is
    // left out on purpose and stands for an unknown item.
    const std::vector<ITEM> items{item(2011, 1, 1), item(2012, 1, 2), item(2500, 2, 1)};
    // With the last argument false the subtypes must match as well; with true the type alone
    // decides. An id that is not in the list matches nothing either way.
    EXPECT_FALSE(ItemCatalogue::IsSameType(items, 2011, 2012, false));
    EXPECT_TRUE(ItemCatalogue::IsSameType(items, 2011, 2012, true));
    EXPECT_FALSE(ItemCatalogue::IsSameType(items, 2012, 2500, true));
    EXPECT_FALSE(ItemCatalogue::IsSameType(items, 2012, 2013, true));
    // An unknown item yields empty values, a price of 0, type 0 and no texture, so callers need no
    // check of their own before asking.
    EXPECT_EQ(ItemCatalogue::FindRequireMoney(items, 2013), 0);
    EXPECT_EQ(ItemCatalogue::FindItem(items, "Nothing").type, 0);
    EXPECT_EQ(ItemCatalogue::FindItemTexture(items, 2013), "");
    EXPECT_EQ(PriceText::Gold(1234), "1,234 G");
    // A price of 0 leaves the number out and keeps only the unit.
    EXPECT_EQ(PriceText::Gold(0), " G");
    // Four billion is beyond 32 bits, and a doubled option price can get that far, so the text has
    // to work on 64-bit amounts.
    EXPECT_EQ(PriceText::Gold(int64_t{2} * 2'000'000'000), "4,000,000,000 G");
}

}  // namespace
}  // namespace wk
