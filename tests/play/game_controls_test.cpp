/*
 * Exercises the controls around the fight on a play setup built by BuildPlay: slowed time, camera
 * shake, button layouts, pausing, vibration, developer keys and the start values of both modes.
 * Tests call the game manager directly and run frames only where time matters. Button places are
 * compared as copies taken before a change, so a layout is checked against real positions rather
 * than fixed numbers.
 */
#include "play/play_fixture.h"

namespace wk::test {
namespace {

class GameControlsTest : public PlayTest {
protected:
    void SetUp() override { BuildPlay(); }
    // Returns a copy, so a value taken earlier stays put when the button moves. The button must
    // exist.
    Vector3 At(std::string_view button) { return Find(button)->transform().localPosition(); }
};

TEST_F(GameControlsTest, ShorterSlowDownLeavesTheRunningOneAndEqualOrLongerRestartsIt) {
    game->TimeSlow(2.f);
    Step(30);  // 0.5 s of real time is 0.25 s of slowed time
    ASSERT_NEAR(game->timeTerm, 1.75f, 1e-3f);
    game->TimeSlow(1.f);
    EXPECT_NEAR(game->timeTerm, 1.75f, 1e-3f);
    // 1.8 is more than the 1.75 still left, so it replaces the rest; adding the two would give
    // 3.55.
    game->TimeSlow(1.8f);
    EXPECT_EQ(game->timeTerm, 1.8f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // 1.8 s of slowed time takes 3.6 s of real time.
    Step(215);
    // The 215 frames cover 1.792 s of slowed time, just short of 1.8; two more make 1.808 and end
    // it.
    EXPECT_TRUE(game->isTimeSlow);
    Step(2);
    EXPECT_FALSE(game->isTimeSlow);
    EXPECT_EQ(game->timeTerm, 0.f);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(GameControlsTest, ShakeMovesTheCameraAboutFortyFramesThenStandsExactlyAtItsOrigin) {
    Transform& cam = *game->mainCameraTransform;
    const Vector3 origin = cam.localPosition();
    // An intensity of 0.2 that falls by 0.005 a frame lasts 40 frames.
    game->Shake(0.2f, 0.005f);
    int moved = 0;
    // The limit of 100 ends the loop even if the shake never dies down.
    while (game->shake_intensity > 0 && moved < 100) {
        Step();
        ++moved;
    }
    // Repeated float subtraction can leave a tiny rest, hence one frame of tolerance.
    EXPECT_NEAR(moved, 40, 1);
    Step();
    EXPECT_EQ(cam.localPosition(), origin);
}

TEST_F(GameControlsTest, LayoutTwoSwapsThePairsAndLayoutOnePutsThemBack) {
    const Vector3 hp = At("HPPotionButton"), mana = At("ManaPotionButton"), wskill = At("WSkillButton"),
                  skill = At("SkillButton");
    game->TypeTwo();
    EXPECT_EQ(At("HPPotionButton"), wskill);
    EXPECT_EQ(At("ManaPotionButton"), skill);
    EXPECT_EQ(At("WSkillButton"), hp);
    EXPECT_EQ(At("SkillButton"), mana);
    // The stored slots keep the places of layout one while the buttons trade them, which is what
    // lets TypeOne put everything back.
    EXPECT_EQ(game->temp1, hp);
    EXPECT_EQ(game->temp3, wskill);
    game->TypeOne();
    EXPECT_EQ(At("HPPotionButton"), hp);
    EXPECT_EQ(At("ManaPotionButton"), mana);
    EXPECT_EQ(At("WSkillButton"), wskill);
    EXPECT_EQ(At("SkillButton"), skill);
}

TEST_F(GameControlsTest, BackgroundPausesAndTheForegroundKeepsTheSlotsWhereTheAnchorsPutTheButtons) {
    for (int option : {1, 0}) {
        game->optionButton = option;
        if (option == 1)
            game->TypeOne();
        else
            game->TypeTwo();
        engine.SetApplicationPaused(true);
        EXPECT_EQ(game->GetState(), GameState::PAUSE);
        EXPECT_TRUE(View::Of(Find("SkillButton"))->anchorContinuous);
        // A new screen size: the anchors move every button by the same amount while the game is away.
        for (const char* name : {"HPPotionButton", "ManaPotionButton", "WSkillButton", "SkillButton"})
            Find(name)->transform().SetLocalPosition(At(name) + Vector3{0, 40, 0});
        // Taken after the shift of 40, so the checks below fail if returning to the foreground
        // puts buttons back at their old slots.
        const Vector3 hp = At("HPPotionButton"), skill = At("SkillButton"), wskill = At("WSkillButton");
        engine.SetApplicationPaused(false);
        EXPECT_FALSE(View::Of(Find("SkillButton"))->anchorContinuous);
        EXPECT_EQ(At("HPPotionButton"), hp) << option;
        EXPECT_EQ(At("SkillButton"), skill) << option;
        // The slots followed: switching layouts now swaps around the new positions.
        if (option == 1) {
            // WSkill must land where HP stands now; with slots from before the shift it would end
            // up 40 lower.
            game->TypeTwo();
            EXPECT_EQ(At("WSkillButton"), hp);
        } else {
            game->TypeOne();
            EXPECT_EQ(At("HPPotionButton"), wskill);
        }
        // Leaves the pause, so the second round starts from play again.
        game->DisablePause();
    }
}

TEST_F(GameControlsTest, GoingToTheBackgroundDuringTheShopDoesNotPause) {
    game->OpenShop();
    engine.SetApplicationPaused(true);
    EXPECT_EQ(game->GetState(), GameState::SHOP);
    EXPECT_FALSE(game->objPause->activeSelf());
    engine.SetApplicationPaused(false);
}

TEST_F(GameControlsTest, VibrationFollowsTheOption) {
    // The counter belongs to the device and not to this game, so only the difference counts.
    const int before = Device::vibrationCount();
    game->optionVibrate = 0;
    game->Vibrate();
    EXPECT_EQ(Device::vibrationCount(), before);
    game->optionVibrate = 1;
    game->Vibrate();
    EXPECT_EQ(Device::vibrationCount(), before + 1);
}

TEST_F(GameControlsTest, DeveloperKeysSetTheKitAndTheCheatValues) {
    game->OnDeveloperKey("9");
    EXPECT_EQ(hero->weaponID, 2000);
    EXPECT_EQ(hero->shieldID, 2549);
    game->OnDeveloperKey("1");
    // The ranges begin just above the values set by key 9, so passing means that both items
    // changed.
    EXPECT_GE(hero->weaponID, 2001);
    EXPECT_LE(hero->weaponID, 2011);
    EXPECT_GE(hero->shieldID, 2550);
    EXPECT_LE(hero->shieldID, 2560);
    // The result of key 0 is checked with another character selected, and the weapon must reach
    // the saved data as well as the hero.
    game->selectedChar = CharacterManager::kSorceress;
    game->OnDeveloperKey("0");
    EXPECT_EQ(hero->weaponID, 3012);
    EXPECT_EQ(Saved::Get(Saved::kWeapon, 0), 3012);
    game->OnDeveloperKey("F1");
    EXPECT_EQ(game->MonsterLevel, 63);
    EXPECT_EQ(hero->hpMax, 9'999'999);
    EXPECT_EQ(game->coinAmount, 100'000'000);
}

TEST_F(GameControlsTest, StoryAndEndlessStartDifferently) {
    EXPECT_FALSE(game->isEndlessMode);
    EXPECT_EQ(game->MonsterLevel, 1);
    EXPECT_EQ(game->MonsterMaxLevel, 30);
    EXPECT_EQ(hero->hpPotionCount, 1);
    EXPECT_TRUE(Find("GameOver/ShopButton")->activeSelf());
    EXPECT_EQ(Saved::Get(Saved::kGameState, ""), "continue");

    // The Story run has just stored its state as "continue". Clearing the store lets Endless start
    // as a new run, and BuildPlay then gives game and hero for that run.
    FreshStore();
    BuildPlay("Endless");
    EXPECT_TRUE(game->isEndlessMode);
    EXPECT_TRUE(game->isEliteMode);
    EXPECT_EQ(game->MonsterLevel, 31);
    EXPECT_EQ(game->MonsterMaxLevel, 63);
    EXPECT_EQ(hero->hpPotionCount, 3);
    EXPECT_EQ(hero->str, 10);
    EXPECT_EQ(hero->GetMaxLevel(), 20);
    EXPECT_TRUE(game->objDistance->activeSelf());
    EXPECT_EQ(View::GetText(game->objDistance), "0m");
    EXPECT_FALSE(Find("GameOver/ShopButton")->activeSelf());
}

}  // namespace
}  // namespace wk::test
