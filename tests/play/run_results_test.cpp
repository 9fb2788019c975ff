// What a death, an ending and the result screen write, the clear time, the resume branch, the autosave's
// rules, the background save and the Go button.
#include "data/encrypted_player_prefs.h"
#include "platform/store/preferences_commit_system.h"
#include "play/play_fixture.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

using RunResultsTest = PlayTest;

// Each case resumes a stored run, gives the hero goods, then calls GameOverSetData with the hero
// already dead. The stored level falls by two but never below the mode's first level: 29 becomes
// 27 and 40 becomes 38, while 2 stops at 1 and 32 stops at 31.
TEST_F(RunResultsTest, ADeathWritesWhatTheModeLeavesBehind) {
    struct Case {
        std::string mode;
        int32_t level, savedLevel;
    };
    const Case cases[] = {{"", 29, 27}, {"", 2, 1}, {"Endless", 40, 38}, {"Endless", 32, 31}};
    for (const Case& c : cases) {
        // The saved keys must be in place before BuildPlay, because the run picks them up while it
        // is being built; the fresh store keeps one case's leftovers out of the next.
        FreshStore();
        Saved::Set(Saved::kGameState, std::string(GameManager::kContinueRun));
        Saved::Set(Saved::kMonLv, c.level);
        Saved::Set(Saved::kDistance, 1234.f);
        BuildPlay(c.mode);
        // Stops the test if the level was not resumed, since the expected saved level is counted
        // down from it.
        ASSERT_EQ(game->MonsterLevel, c.level);
        game->AddScore(700, {});
        hero->AddKey(3);
        hero->AddHPPotion(2);
        hero->AddGem(4);
        game->SetHaveGold(90);
        hero->charState = CharState::DEAD;
        game->GameOverSetData();
        EXPECT_EQ(game->GetState(), GameState::GAMEOVER);
        EXPECT_EQ(Saved::Get(Saved::kMonLv, 0), c.savedLevel) << c.mode << " " << c.level;
        EXPECT_EQ(Saved::Get(Saved::kGold, int64_t{0}), 90) << "gold stays";
        EXPECT_EQ(Saved::Get(Saved::kGem, 0), 4) << "gems stay";
        // Story stays a run to continue, with score and keys zeroed and one potion of each kind.
        // Endless is marked as a new run with its distance cleared, yet the score and keys reached
        // at death stay in the store.
        if (c.mode.empty()) {
            EXPECT_EQ(Saved::Get(Saved::kCurScore, -1), 0);
            EXPECT_EQ(Saved::Get(Saved::kKey, -1), 0);
            EXPECT_EQ(Saved::Get(Saved::kHpPotion, -1), 1);
            EXPECT_EQ(Saved::Get(Saved::kManaPotion, -1), 1);
            EXPECT_EQ(Saved::Get(Saved::kGameState, ""), GameManager::kContinueRun);
            EXPECT_EQ(game->score, 700) << "the score in memory is left for the retry";
        } else {
            EXPECT_EQ(Saved::Get(Saved::kGameState, ""), GameManager::kNewRun);
            EXPECT_EQ(Saved::Get(Saved::kDistance, -1.f), 0.f);
            EXPECT_EQ(Saved::Get(Saved::kCurScore, -1), 700) << "the autosave ran first";
            EXPECT_EQ(Saved::Get(Saved::kKey, -1), hero->GetKey());
        }
        scene().Clear();
    }
}

TEST_F(RunResultsTest, AnEndingResetsTheRunButKeepsGemsAndStatistics) {
    BuildPlay();
    game->SetHaveGold(5000);
    // Puts a non-zero amount in the store first, so the 0 read below can only come from the
    // ending. The -1 defaults likewise tell a written zero from a key that was never written.
    game->SaveGold();
    // Tops the gems up to exactly 9 whatever the hero starts with: from 3 it adds 6.
    hero->AddGem(9 - hero->GetGem());
    game->AddKillMonster();
    game->EndingSetData();
    EXPECT_EQ(Saved::Get(Saved::kGold, int64_t{-1}), 0);
    EXPECT_EQ(Saved::Get(Saved::kHpPotion, -1), 1);
    EXPECT_EQ(Saved::Get(Saved::kManaPotion, -1), 2);
    EXPECT_EQ(Saved::Get(Saved::kKey, -1), 0);
    EXPECT_EQ(Saved::Get(Saved::kCurScore, -1), 0);
    EXPECT_EQ(Saved::Get(Saved::kMonLv, -1), 1);
    EXPECT_EQ(Saved::Get(Saved::kWeapon, -1), 2000);
    EXPECT_EQ(Saved::Get(Saved::kGem, -1), 9);
    EXPECT_EQ(Saved::Get(Saved::kKillTotal, -1), 1);

    game->AddSaveKingdom();
    EXPECT_EQ(Saved::Get(Saved::kSaveKingdom, -1), 1);
    EXPECT_TRUE(game->IsItBeginning());
}

TEST_F(RunResultsTest, TheResultScreenAndTheClearTime) {
    // 59.9996 seconds rounds up to a full minute instead of being cut to 59. Hours wrap after a
    // day: 86400 shows zero, and 90000 is a day plus 3600 seconds, so it shows one hour.
    const std::pair<float, const char*> texts[] = {
        {59.9996f, "00:01:00"}, {3599.f, "00:59:59"}, {86400.f, "00:00:00"}, {90000.f, "01:00:00"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(GameManager::GetSringClearTime(seconds), text) << seconds;
    EXPECT_EQ(GameManager::GetIntClearTime(1.5f), 1500);
    // The integer form is in milliseconds: 3.0e6 seconds would be 3,000,000,000, more than an
    // int32_t can hold.
    EXPECT_EQ(GameManager::GetIntClearTime(3.0e6f), INT32_MAX) << "past 24.8 days it saturates";

    BuildPlay();
    // The labels are looked up by object name, so the objects have to exist before UpdateResult
    // runs.
    for (const char* name : {"Acquired Gold", "Clear Time", "Save Kingdom", "Death", "Kill Monster", "Max Kill"})
        scene().CreateObject(name);
    game->resultData = {};
    game->resultData.goldAmount = 1234;
    game->resultData.playTime = 61.f;
    game->resultData.deathCount = 2;
    game->resultData.killTotal = 40;
    game->resultData.maxKill = 6;
    game->resultData.saveKingdom = 1;
    game->UpdateResult();
    EXPECT_EQ(View::GetText(scene().Find("Acquired Gold")), "AcquiredGold 1234");
    EXPECT_EQ(View::GetText(scene().Find("Clear Time")), "ClearTime 00:01:01");
    EXPECT_EQ(View::GetText(scene().Find("Max Kill")), "MaxKill 6");
    // UpdateResult also stores the clear time, in milliseconds: 61 seconds become 61000.
    EXPECT_EQ(Saved::Get(Saved::kClearTime, 0), 61000);
}

TEST_F(RunResultsTest, TheScoreSaturatesAndTheBestFollowsIt) {
    BuildPlay();
    game->score = 1000;
    game->highScore = 1200;
    // 1000 + 500 passes the old best of 1200, so the best moves up to 1500 together with the
    // score.
    game->AddScore(500, {});
    EXPECT_EQ(game->score, 1500);
    EXPECT_EQ(game->highScore, 1500);
    // 1500 + INT32_MAX would overflow a signed 32-bit sum; both values must stop at the maximum
    // instead of turning negative.
    game->AddScore(INT32_MAX, {});
    EXPECT_EQ(game->score, INT32_MAX);
    EXPECT_EQ(game->highScore, INT32_MAX);
}

TEST_F(RunResultsTest, AResumedLevelIsKeptWithinItsModesRange) {
    struct Case {
        std::string mode;
        int32_t stored, level;
    };
    // Story levels are held to 1 through 30 and Endless levels to 31 through 63, so a stored 45
    // resumes at 30 and a stored 12 at 31. The corrected level is also written back to the store.
    const Case cases[] = {{"", 0, 1},          {"", 45, 30},        {"", 17, 17},
                          {"Endless", 12, 31}, {"Endless", 99, 63}, {"Endless", 40, 40}};
    for (const Case& c : cases) {
        FreshStore();
        Saved::Set(Saved::kGameState, std::string(GameManager::kContinueRun));
        Saved::Set(Saved::kMonLv, c.stored);
        Saved::Set(Saved::kGold, int64_t{77});
        Saved::Set(Saved::kCurScore, 300);
        BuildPlay(c.mode);
        EXPECT_EQ(game->MonsterLevel, c.level) << c.mode << " " << c.stored;
        EXPECT_EQ(Saved::Get(Saved::kMonLv, 0), c.level);
        EXPECT_EQ(game->coinAmount, 77);
        EXPECT_EQ(game->score, 300);
        if (!c.mode.empty()) {
            // A resumed Endless run starts with its bonfire counter full, which the spawners count
            // as quiet zone.
            EXPECT_EQ(game->bonfireUpdateCount, game->bonfireMaxCount);
        }
        scene().Clear();
    }
}

TEST_F(RunResultsTest, ANewRunClearsTheStatisticsAndBringsTheGiftOnlyInItsWindow) {
    // With no saved game state, BuildPlay starts a new run. The kill total is wiped in memory and
    // in the store, while the count of saved kingdoms carries over.
    Saved::Set(Saved::kKillTotal, 9);
    Saved::Set(Saved::kSaveKingdom, 2);
    BuildPlay();
    EXPECT_EQ(game->resultData.killTotal, 0);
    EXPECT_EQ(game->resultData.saveKingdom, 2);
    EXPECT_EQ(Saved::Get(Saved::kKillTotal, -1), 0);
    const int32_t gems = hero->GetGem();
    // These three calls fall outside the window: one minute before it opens, after its last day,
    // and in another year.
    game->ProceedLunarNewYearEvent({2015, 2, 16, 14, 59, 0});
    game->ProceedLunarNewYearEvent({2015, 2, 24, 10, 0, 0});
    game->ProceedLunarNewYearEvent({2016, 2, 18, 10, 0, 0});
    EXPECT_EQ(hero->GetGem(), gems);
    game->ProceedLunarNewYearEvent({2015, 2, 16, 15, 0, 0});
    EXPECT_EQ(hero->GetGem(), gems + 20);
    // A second call inside the window pays 20 gems again, so the method itself does not remember
    // an earlier gift.
    game->ProceedLunarNewYearEvent({2015, 2, 23, 23, 59, 0});
    EXPECT_EQ(hero->GetGem(), gems + 40);
}

TEST_F(RunResultsTest, TheAutosaveWritesGoldAndScoreOnlyWhereTheStateAllows) {
    BuildPlay();
    struct Case {
        GameState state;
        bool gold, score, distance;
    };
    // Gold is written in play, pause and shop, the score only in play and pause, and the distance
    // everywhere except after game over.
    const Case cases[] = {{GameState::PLAY, true, true, true},
                          {GameState::PAUSE, true, true, true},
                          {GameState::SHOP, true, false, true},
                          {GameState::BREAKTIME, false, false, true},
                          {GameState::GAMEOVER, false, false, false}};
    for (const Case& c : cases) {
        // The store gets -1 while the live values are raised directly, so a match afterwards
        // proves that Autosave itself wrote the value.
        Saved::Set(Saved::kGold, int64_t{-1});
        Saved::Set(Saved::kCurScore, -1);
        Saved::Set(Saved::kDistance, -1.f);
        game->coinAmount += 10;
        game->score += 10;
        game->varDistance += 5;
        game->gameState = c.state;
        game->Autosave();
        EXPECT_EQ(Saved::Get(Saved::kGold, int64_t{0}) == game->coinAmount, c.gold) << static_cast<int>(c.state);
        EXPECT_EQ(Saved::Get(Saved::kCurScore, 0) == game->score, c.score) << static_cast<int>(c.state);
        EXPECT_EQ(Saved::Get(Saved::kDistance, 0.f) == game->varDistance, c.distance) << static_cast<int>(c.state);
        EXPECT_EQ(Saved::Get(Saved::kHighScore, 0), game->highScore);
    }
    // Leaving from break time saves what it earned, as play does.
    Saved::Set(Saved::kGold, int64_t{-1});
    game->gameState = GameState::BREAKTIME;
    game->SaveRunNow();
    EXPECT_EQ(Saved::Get(Saved::kGold, int64_t{0}), game->coinAmount);
    // SaveRunNow writes the gold that Autosave skips in break time, and must leave the game in the
    // state it found.
    EXPECT_EQ(game->gameState, GameState::BREAKTIME);
}

TEST_F(RunResultsTest, GoingToTheBackgroundLeavesTheLastGoldOnDisk) {
    TempFolder folder;
    const std::string file = folder.File("prefs.db");
    // The file-backed store goes in before BuildPlay, so the whole run writes to it.
    PlayerPrefs::Install(PreferencesStore::Open(file));
    engine.AddSystem(std::make_unique<PreferencesCommitSystem>());
    BuildPlay();
    Step(130);
    // The gold arrives only ten steps before the pause, so the pause has to bring a recent change
    // to disk.
    game->AddGold(4321);
    Step(10);
    engine.SetApplicationPaused(true);
    EXPECT_EQ(game->GetState(), GameState::PAUSE);
    // A second store opened on the same file sees only what has reached the disk, not what the
    // running store holds in memory. Release hands the running store over so it can be reinstalled
    // at the end.
    auto reopened = PreferencesStore::Open(file);
    auto running = PlayerPrefs::Release();
    PlayerPrefs::Install(std::move(reopened));
    EXPECT_EQ(Saved::Get(Saved::kGold, int64_t{0}), 4321);
    PlayerPrefs::Install(std::move(running));
}

TEST_F(RunResultsTest, GoWalksAndStandsAndIsRefusedInTheShopPausedOrDead) {
    BuildPlay();
    GameObject& go = scene().CreateObject("GoButton");
    scene().CreateObject("Label", &go.transform());
    game->objGoButton = &go;
    auto caption = [&go] { return View::GetText(&go.transform().Find("Label")->gameObject()); };
    // The caption names what the next press will do: "Stop" while the hero walks, "Go" while it
    // stands.
    game->ClickGoStop();
    EXPECT_EQ(hero->GetState(), CharState::MOVE);
    EXPECT_EQ(caption(), "Stop");
    game->ClickGoStop();
    EXPECT_EQ(hero->GetState(), CharState::READY);
    EXPECT_EQ(caption(), "Go");
    for (GameState refused : {GameState::SHOP, GameState::PAUSE}) {
        game->gameState = refused;
        game->ClickGoStop();
        EXPECT_EQ(hero->GetState(), CharState::READY);
    }
    // Back to PLAY first, so that only the hero's death can be the reason for the refusal.
    game->gameState = GameState::PLAY;
    hero->charState = CharState::DEAD;
    game->ClickGoStop();
    EXPECT_EQ(hero->GetState(), CharState::DEAD);
}

}  // namespace
}  // namespace wk::test
