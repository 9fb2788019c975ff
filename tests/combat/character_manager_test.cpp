#include <vector>

#include "play/play_fixture.h"

namespace wk::test {
namespace {

// The tables are indexed by attribute points, so a row's place in charArray must match its level.
CharacterProperty CharRow(int level, int atk, int matk, int hp, int hpMoney = 0) {
    CharacterProperty row;
    row.level = level;
    row.p_atk = atk;
    row.m_atk = matk;
    row.hp = hp;
    row.hpMoney = hpMoney;
    return row;
}

ITEM Item(int id, int type, int data1, int data2 = 0) {
    ITEM item;
    item.id = id;
    item.type = type;
    item.data1 = data1;
    item.data2 = data2;
    return item;
}

class CharacterManagerTest : public PlayTest {
protected:
    void SetUp() override { BuildPlay(); }

    // Small tables whose numbers are easy to follow: defence 13 with the Story starting kit.
    void UseSmallTables() {
        // Row n answers for n attribute points. The HP of 233 is chosen so that percentages leave
        // a fraction and the expected values show truncation.
        game->charArray = {CharRow(0, 25, 25, 100), CharRow(1, 30, 40, 150), CharRow(2, 50, 60, 233)};
        // The weapon's 6 and 9 are added to the attack as its lowest and highest blow. The other
        // five items carry defence: 4 + 2 + 2 + 3 + 2 = 13.
        game->itemArray = {Item(2000, 1, 6, 9), Item(2500, 2, 4), Item(2520, 3, 2),
                           Item(2538, 4, 2),    Item(2549, 5, 3), Item(2571, 6, 2)};
        hero->weaponID = 2000;
        hero->armorID = 2500;
        hero->helmetID = 2520;
        hero->pantsID = 2538;
        hero->shieldID = 2549;
        hero->shoesID = 2571;
        // Clears both options of the seven slots, since options left from the scene or from an
        // earlier case would shift the expected numbers.
        for (int i = 0; i < 7; ++i)
            for (int which : {1, 2}) hero->SetOption(static_cast<EquipSlot>(i), which, 0);
        hero->str = hero->dex = hero->intel = hero->end = 0;
        game->artifactAbility = ArtifactAbility{};
    }

    // The numbers over the hero since the last call.
    std::vector<std::string> ShownDamage() {
        // Reading moves time on by 40 frames, about 0.67 s, so call it once per blow and after any
        // check that must see the moment of the blow.
        std::vector<std::string> shown;
        for (int i = 0; i < game->objectPool->childCount(); ++i) {
            GameObject& o = game->objectPool->GetChild(i).gameObject();
            if (o.name == "Damage(Clone)" && o.activeSelf())
                shown.push_back(View::GetText(&o.transform().Find("Label")->gameObject()));
        }
        Step(40);  // the numbers go back to their pool after 0.6 s
        return shown;
    }
};

// One row of inputs and the values expected from them. The order of the fields matters, because
// the rows are filled by position.
struct DerivedCase {
    const char* name;
    bool endless;
    int str, dex, intel, end;
    bool withOptions, withArtifacts;
    int normalAtk, skillAtk, hpMax, absorption, critical, mpMax, minAtk, maxAtk, def;
};

TEST_F(CharacterManagerTest, DerivedValuesFromAttributesOptionsAndArtifacts) {
    // Percentages are added up first, applied once and truncated. In the second row the skill
    // attack is 40 × (100 + 10 + 7 + 30) % = 58.8, so 58, and the HP 233 × 138 % = 321.54, so 321.
    // Endless swaps the pants' 7 for the gloves' 50: 40 × 190 % = 76. In the last row an intel of
    // -3 falls back to the first row's 25.
    const DerivedCase cases[] = {
        {"bare Story hero", false, 0, 0, 0, 0, false, false, 25, 25, 100, 0, 5, 100, 31, 34, 13},
        {"Story, options and artifacts", false, 1, 2, 1, 2, true, true, 30, 58, 321, 10, 32, 155, 46, 50, 16},
        {"Endless reads the gloves, not the pants", true, 1, 2, 1, 2, true, true, 30, 76, 321, 10, 32, 155, 46, 50, 16},
        {"attributes past the table use its last row", false, 99, 0, -3, 7, false, false, 50, 25, 233, 0, 5, 100, 56,
         59, 13},
    };
    for (const DerivedCase& c : cases) {
        UseSmallTables();
        game->isEndlessMode = c.endless;
        hero->str = c.str;
        hero->dex = c.dex;
        hero->intel = c.intel;
        hero->end = c.end;
        // Each bonus has its own value, so a mixed-up slot shows in the result. Critical is 5 + 2
        // dex + 3 weapon + 2 shield + 20 artifact = 32; absorption is 4 + 6 = 10; mana is 100 + 30
        // + 20 + 5 = 155.
        if (c.withOptions) {
            hero->helmetOption1 = 10;
            hero->pantsOption2 = 7;
            hero->glovesOption2 = 50;
            hero->armorOption1 = 5;
            hero->shoesOption1 = 3;
            hero->helmetOption2 = 4;
            hero->shoesOption2 = 6;
            hero->weaponOption2 = 3;
            hero->shieldOption1 = 2;
            hero->armorOption2 = 20;
            hero->shieldOption2 = 5;
        }
        if (c.withArtifacts) {
            // The 30 % also raises the blow and the defence, again truncated: (30 + 6) × 1.3 =
            // 46.8 gives 46, (30 + 9) × 1.3 = 50.7 gives 50, and 13 × 1.3 = 16.9 gives 16.
            ArtifactAbility& a = game->artifactAbility;
            a.skillAttackRate = a.hpMaxRate = a.manaMaxRate = a.meleeAttackRate = a.defenceRate = 30;
            a.criticalRate = 20;
        }
        // A saved 0 is nothing to resume, so ApplyData fills the HP to the new maximum.
        Saved::Set(Saved::kCurHp, 0);
        hero->ApplyData();
        EXPECT_EQ(hero->normalAtk, c.normalAtk) << c.name;
        EXPECT_EQ(hero->skillAtk, c.skillAtk) << c.name;
        EXPECT_EQ(hero->hpMax, c.hpMax) << c.name;
        EXPECT_EQ(hero->curHp, c.hpMax) << c.name;
        EXPECT_EQ(hero->damageAbsorption, c.absorption) << c.name;
        EXPECT_EQ(hero->rateCritical, c.critical) << c.name;
        EXPECT_EQ(hero->mpMax, c.mpMax) << c.name;
        EXPECT_EQ(hero->GetMinNoramlAtk(), c.minAtk) << c.name;
        EXPECT_EQ(hero->GetMaxNormalAtk(), c.maxAtk) << c.name;
        EXPECT_EQ(hero->GetDef(), c.def) << c.name;
    }
}

TEST_F(CharacterManagerTest, SavedHpIsKeptOnlyWhenResumedAndNotTheBareTableValue) {
    UseSmallTables();
    game->artifactAbility.hpMaxRate = 30;
    // The maximum is 100 × 1.3 = 130. A saved 100 equals the table's HP without bonuses and is
    // therefore replaced by the full 130, even when continuing.
    struct Case {
        const char* state;
        int saved;
        int expected;
    } cases[] = {{"continue", 57, 57}, {"continue", 0, 130}, {"continue", 100, 130}, {"new", 57, 130}};
    for (const Case& c : cases) {
        Saved::Set(Saved::kGameState, c.state);
        Saved::Set(Saved::kCurHp, c.saved);
        hero->ApplyData();
        EXPECT_EQ(hero->curHp, c.expected) << c.state << " " << c.saved;
    }
}

// The shown number is a range because part of the blow is random; the loss is exact because the
// cases that lose HP have only one possible roll.
struct HitCase {
    const char* name;
    int monAtk, helmetAbsorb, shoesAbsorb;
    int minShown, maxShown, loss;
};

TEST_F(CharacterManagerTest, HittedDamageAndAbsorption) {
    // The blow is attack minus defence 13, not below 0, plus a roll from 1 up to but not including
    // a tenth of the attack. Attack 19 gives 6 + 1 = 7; attack 100 gives 87 + 1 to 9, so 88 to 96.
    // Absorbing 30 % of 7 leaves 4.9, so 4 HP are lost while 7 is still shown.
    const HitCase cases[] = {
        {"attack 9: bound 0 still adds 1", 9, 0, 0, 1, 1, 1},
        {"attack 19: bound 1 adds 1", 19, 0, 0, 7, 7, 7},
        {"defence above attack leaves r", 12, 0, 0, 1, 1, 1},
        {"30 % absorbed, truncated", 19, 10, 20, 7, 7, 4},
        {"100 % absorbed loses nothing", 100, 50, 50, 88, 96, 0},
        {"more than 100 % never heals", 100, 70, 60, 88, 96, 0},
    };
    for (const HitCase& c : cases) {
        UseSmallTables();
        hero->ApplyData();
        // Set after ApplyData on purpose: the blow must follow the options as they are now, not
        // the total derived earlier.
        hero->helmetOption2 = c.helmetAbsorb;
        hero->shoesOption2 = c.shoesAbsorb;
        const int before = hero->curHp;
        hero->Hitted(c.monAtk);
        const auto shown = ShownDamage();
        ASSERT_EQ(shown.size(), 1u) << c.name;
        const int number = std::stoi(shown[0]);
        EXPECT_GE(number, c.minShown) << c.name;
        EXPECT_LE(number, c.maxShown) << c.name;
        EXPECT_EQ(before - hero->curHp, c.loss) << c.name;
        EXPECT_EQ(Saved::Get(Saved::kCurHp, -1), hero->curHp) << c.name;
    }
}

// The potion tip offers the only potion when it would matter, not at the first scratch.
TEST_F(CharacterManagerTest, PotionTipShowsOnlyBelowHalfHealth) {
    UseSmallTables();
    hero->ApplyData();
    GameObject& tip = scene().CreateObject("TipPotion");
    tip.SetActive(false);
    game->objTipPotion = &tip;
    game->tutorialTipPotion = 0;
    ASSERT_EQ(hero->hpMax, 100);
    hero->Hitted(50);  // about 40 lost: more than half left
    ASSERT_GT(hero->curHp * 2, hero->hpMax);
    EXPECT_EQ(game->tutorialTipPotion, 0);
    EXPECT_FALSE(game->objTipPotion->activeSelf());
    hero->Hitted(50);
    ASSERT_LT(hero->curHp * 2, hero->hpMax);
    EXPECT_EQ(game->tutorialTipPotion, 1);
    EXPECT_TRUE(game->objTipPotion->activeSelf());
}

TEST_F(CharacterManagerTest, ProtectionBubbleTakesTheWholeBlow) {
    // The bubble's active flag alone decides this; no timer is started here.
    hero->objShieldEffect->SetActive(true);
    const int before = hero->curHp;
    hero->Hitted(500);
    EXPECT_EQ(hero->curHp, before);
    EXPECT_TRUE(ShownDamage().empty());
}

TEST_F(CharacterManagerTest, TheHeroDiesOnceWhateverComesAfter) {
    for (int laterContacts : {0, 1, 3}) {
        // Death changes saved counts and the scene, so each pass needs an empty store and a new
        // scene.
        FreshStore();
        BuildPlay();
        hero->OnPressGo();
        ASSERT_TRUE(game->bScroll);
        // The shop is open at the moment of death to check that dying closes it before the
        // game-over panel shows.
        game->OpenShop();
        hero->curHp = 1;
        hero->Hitted(10'000);
        for (int i = 0; i < laterContacts; ++i) hero->Hitted(10'000);
        EXPECT_EQ(game->resultData.deathCount, 1) << laterContacts;
        EXPECT_EQ(Saved::Get(Saved::kDeathCount, -1), 1) << laterContacts;
        EXPECT_EQ(hero->GetState(), CharState::DEAD);
        EXPECT_EQ(game->GetState(), GameState::GAMEOVER);
        EXPECT_FALSE(game->objShop->activeSelf());
        EXPECT_TRUE(game->objGameover->activeSelf());
        // The road stops with the hero, and the death plays.
        EXPECT_FALSE(game->bScroll);
        EXPECT_TRUE(View::IsPlaying(&hero->gameObject(), "hero_die"));
        EXPECT_FALSE(View::IsPlaying(&hero->gameObject(), "hero_move"));
        EXPECT_EQ(hero->curHp, 0);
        EXPECT_EQ(ShownDamage().size(), 1u) << "a dead hero shows no more numbers";
    }
}

TEST_F(CharacterManagerTest, RaisingEnduranceKeepsTheShareInEndlessAndHealsInStory) {
    // Endless scales the current HP with the maximum: 50 × 400 / 200 = 100. With an old maximum of
    // 0 there is no share to divide by, so the hero is filled up. Story fills him up in any case.
    struct Case {
        bool endless;
        int oldMax, cur, newRowHp, expectedCur;
    } cases[] = {
        {true, 9'999'999, 9'999'999, 9'999'999, 9'999'999},  // the product needs 64 bits
        {true, 200, 50, 400, 100},
        {true, 0, 0, 400, 400},  // no old maximum: full
        {false, 200, 50, 400, 400},
    };
    for (const Case& c : cases) {
        game->charArray = {CharRow(0, 25, 25, 100), CharRow(1, 25, 25, c.newRowHp, 0)};
        game->isEndlessMode = c.endless;
        game->artifactAbility = ArtifactAbility{};
        // Without HP options or artifacts the new maximum is exactly the row's HP.
        hero->armorOption1 = hero->shoesOption1 = 0;
        hero->end = 0;
        hero->hpMax = c.oldMax;
        hero->curHp = c.cur;
        hero->UpEnd();
        EXPECT_EQ(hero->end, 1);
        EXPECT_EQ(hero->hpMax, c.newRowHp);
        EXPECT_EQ(hero->curHp, c.expectedCur) << c.endless << " " << c.oldMax;
    }
}

TEST_F(CharacterManagerTest, BarsFillByShareAndShowEmptyWithoutMaximum) {
    // The number beside the bar has its own object, which this test has to supply.
    hero->valueHP = &scene().CreateObject("ValueHP");
    struct Case {
        int cur, max;
        float fill;
        const char* text;
    } cases[] = {{50, 200, 0.25f, "50/200"}, {0, 0, 0.f, "0/0"}, {10, -5, 0.f, "10/-5"}};
    // A maximum of 0 or less must give an empty bar rather than a division by zero or a negative
    // fill; the text still shows the raw numbers.
    for (const Case& c : cases) {
        hero->curHp = c.cur;
        hero->hpMax = c.max;
        hero->curMp = c.cur;
        hero->mpMax = c.max;
        hero->UpdateHpBar();
        hero->UpdateMpBar();
        EXPECT_FLOAT_EQ(View::GetFill(hero->hpBar), c.fill);
        EXPECT_FLOAT_EQ(View::GetFill(hero->mpBar), c.fill);
        EXPECT_EQ(View::GetText(hero->valueHP), c.text);
    }
}

TEST_F(CharacterManagerTest, OldSlotIdsMoveOnlyOntoAnItemOfTheirType) {
    // Old helmet ids move up by 10 and old shoe ids by 30: 2510 becomes 2520 and 2541 becomes
    // 2571. The move happens only if it lands on an item of the slot's type, so loading twice does
    // not move an id twice.
    struct Case {
        int helmet, shoes, helmetAfter, shoesAfter;
    } cases[] = {
        {2510, 2541, 2520, 2571},  // armor and pants ids under the old numbering
        {2520, 2571, 2520, 2571},  // valid ids stay
        {9990, 9991, 9990, 9991},  // unknown ids do not drift
    };
    for (const Case& c : cases) {
        Saved::Set(Saved::kHelmet, c.helmet);
        Saved::Set(Saved::kShoes, c.shoes);
        hero->LoadData();
        EXPECT_EQ(hero->helmetID, c.helmetAfter);
        EXPECT_EQ(hero->shoesID, c.shoesAfter);
    }
}

TEST_F(CharacterManagerTest, StandingHeroFlipsTwoFramesAndKeepsWeaponAndShieldOnTheHands) {
    hero->objWeapon = &scene().CreateObject("Weapon");
    hero->objShield = &scene().CreateObject("Shield");
    // Uneven offsets, so that a position reset or rounded by the frame change would be noticed.
    const Vector3 weaponAt{0.31f, 0.02f, -0.2f}, shieldAt{-0.15f, -0.16f, -0.1f};
    hero->objWeapon->transform().SetLocalPosition(weaponAt);
    hero->objShield->transform().SetLocalPosition(shieldAt);
    hero->delayTime = 0;
    hero->aniKey = 0;
    hero->PlayAni();
    EXPECT_EQ(View::GetMainTexture(&hero->gameObject()), "texture/character/Knight M_1");
    // 17 frames are about 0.28 s and 20 about 0.33 s. Checking on either side of 0.3 s keeps the
    // test clear of rounding at frame 18.
    Step(17);  // 0.3 s per frame
    EXPECT_EQ(View::GetMainTexture(&hero->gameObject()), "texture/character/Knight M_1");
    Step(3);
    EXPECT_EQ(View::GetMainTexture(&hero->gameObject()), "texture/character/Knight M_2");
    EXPECT_EQ(hero->objWeapon->transform().localPosition(), weaponAt);
    EXPECT_EQ(hero->objShield->transform().localPosition(), shieldAt);
}

TEST_F(CharacterManagerTest, GoStartsTheRoadAndSpeedButtonsSetGroundAndBackground) {
    EXPECT_FALSE(game->bScroll);
    hero->OnPressGo();
    EXPECT_EQ(hero->GetState(), CharState::MOVE);
    EXPECT_TRUE(game->bScroll);
    EXPECT_TRUE(View::IsPlaying(&hero->gameObject(), "hero_move"));

    hero->ClickSpeed3x();
    EXPECT_FLOAT_EQ(Find("LandManager")->GetComponent<LandManager>()->GetSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(Find("MapManager")->GetComponent<MapManager>()->GetSpeed(), 0.2142857f);
    EXPECT_FLOAT_EQ(game->updateUnit, 1.5f);
    EXPECT_EQ(Saved::Get(Saved::kSpeed, 0), 15);
    EXPECT_EQ(View::GetTint(Find("MainUI/SpeedPanel/3xButton")), hero->activeColor);
    EXPECT_EQ(View::GetTint(Find("MainUI/SpeedPanel/2xButton")), hero->disableColor);

    // Stopping with the go control stands the road too.
    hero->ClickGoStop();
    EXPECT_EQ(hero->GetState(), CharState::READY);
    EXPECT_FALSE(game->bScroll);
    EXPECT_FALSE(View::IsPlaying(&hero->gameObject(), "hero_move"));
}

}  // namespace
}  // namespace wk::test
