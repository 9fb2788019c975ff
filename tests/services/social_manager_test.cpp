// Sign-in, the tier tables and their steps, the local record, and the scores posted at their moments.
#include <set>

#include "data/saved_state_catalogue.h"
#include "field/achievement_seam.h"
#include "services/achievements.h"
#include "services/achievements_manager.h"
#include "services/services_fixture.h"

namespace wk::test {
namespace {

// Drives the social manager and the achievement reports, then reads back what reached the service
// and the saved record.
class SocialManagerTest : public ServicesTest {
protected:
    // Collects names and not service identifiers, so it can be compared with plain lists. As the
    // whole set is compared, an unlock too many fails a test just as a missing one does.
    std::set<std::string> Unlocked() {
        std::set<std::string> names;
        for (std::string_view name : Achievements::Slots)
            if (State(name).unlocked) names.emplace(name);
        return names;
    }
};

TEST_F(SocialManagerTest, SignsInOnceAtStartAndWarnsOnARepeat) {
    LogCapture log;
    SocialManager& social = StartSocial();
    EXPECT_TRUE(social.Authenticated());
    // The flag has to be down again once sign-in has finished.
    EXPECT_FALSE(social.mAuthenticating);
    EXPECT_TRUE(log.Contains("Login successful!"));
    social.Authenticate();
    EXPECT_TRUE(log.Contains("Ignoring repeated call to Authenticate()."));
}

TEST_F(SocialManagerTest, TierTablesUnlockByTheirOwnTests) {
    using Op = void (SocialManager::*)(int32_t);
    // Each case names the method to call, the count to give it and the exact set of unlocks
    // expected. Dragon tiers unlock at or past their count, so 11 includes the tier at 10. Candles
    // at 20 unlock their third tier alone, without the ones below.
    const struct {
        Op op;
        int32_t count;
        std::set<std::string> unlocked;
    } cases[] = {
        {&SocialManager::UnlockProgressDragonAchievements,
         11,
         {"achievement_dragon_hunter", "achievement_dragon_slayer"}},
        {&SocialManager::UnlockProgressDragonAchievements,
         100,
         {"achievement_dragon_hunter", "achievement_dragon_slayer", "achievement_dragon_destroyer",
          "achievement_dragon_butcher"}},
        {&SocialManager::UnlockProgressArtifactAchievements,
         20,
         {"achievement_artifact_collector", "achievement_complete_artifact_collection"}},
        {&SocialManager::UnlockProgressAirAchievements, 11, {}},  // jumped over 10: equality misses it
        {&SocialManager::UnlockProgressAirAchievements, 10, {"achievement_air_combo_expert"}},
        {&SocialManager::UnlockProgressMonsterKillAchievements, 5, {"achievement_monster_hunter"}},
        {&SocialManager::UnlockProgressOptionAchievements, 1, {"achievement_add_option_beginner"}},
        {&SocialManager::UnlockProgressMagicAchievements, 50, {"achievement_magic_expert"}},
        {&SocialManager::UnlockProgressAngelAchievements, 10, {"achievement_i_love_the_angel"}},
        {&SocialManager::UnlockProgressCandleAchievements, 20, {"achievement_candle_in_the_wind_iii"}},
        {&SocialManager::UnlockProgressCandleAchievements, 0, {}},
    };
    for (const auto& c : cases) {
        SocialManager& social = StartSocial();
        (social.*c.op)(c.count);
        EXPECT_EQ(Unlocked(), c.unlocked) << "count " << c.count;
        // Every case starts with a new service, so unlocks do not carry over. Installing it
        // replaces the one the fixture's raw pointer refers to, so that pointer must be set again
        // before State uses it.
        scene().Clear();
        Games::Install(MakeLocalGamesService(""));
        service = static_cast<LocalGamesService*>(&Games::Get());
    }
}

TEST_F(SocialManagerTest, ATierAheadShowsTheCountAsItsSteps) {
    SocialManager& social = StartSocial();
    social.UnlockProgressDragonAchievements(3);
    EXPECT_TRUE(State("achievement_dragon_hunter").unlocked);
    const AchievementState slayer = State("achievement_dragon_slayer");
    EXPECT_FALSE(slayer.unlocked);
    EXPECT_EQ(slayer.currentSteps, 3);
    EXPECT_EQ(slayer.totalSteps, 10);
    // At 12 the tier at 10 is neither unlocked nor given steps, while the tier still ahead shows
    // 12.
    social.UnlockProgressAirAchievements(12);  // past the expert tier by a jump: no steps there either
    EXPECT_EQ(State("achievement_air_combo_expert").currentSteps, 0);
    EXPECT_EQ(State("achievement_air_combo_master").currentSteps, 12);
}

TEST_F(SocialManagerTest, UnlocksMarkTheLocalRecordOnlyWhileSignedIn) {
    SocialManager& social = StartSocial();
    social.UnlockProgressPacifistAchievement();
    // Slot 21 of the record belongs to this achievement. The count of '1' characters shows that no
    // other slot was marked.
    std::string record = Saved::Get(Saved::kAchievements);
    EXPECT_EQ(record[21], '1');
    EXPECT_EQ(std::count(record.begin(), record.end(), '1'), 1);
    EXPECT_TRUE(AchievementsManager::Instance().IsCompletedAchievement("achievement_the_pacifist"));
    {
        LogCapture log;
        // A name without a slot is answered with false and a log line.
        EXPECT_FALSE(AchievementsManager::Instance().IsCompletedAchievement("achievement_unknown"));
        EXPECT_TRUE(log.Contains("There is no achievements."));
    }

    // Signed out: nothing reaches the service and the record stays as it was.
    Games::Install(nullptr);
    social.UnlockProgressPrincessAchievement();
    EXPECT_EQ(Saved::Get(Saved::kAchievements), record);
}

TEST_F(SocialManagerTest, TheRankingButtonPostsStoredScoresToTheSelectedModesBoards) {
    // A board without a score is expected as -1, the value Best returns for it. A clear time or
    // kingdom count of 0 is not posted, and an empty mode posts to the story board.
    const struct {
        std::string_view mode;
        int32_t clearTime, saved;
        int64_t story, endless, clear, kingdoms;
    } cases[] = {
        {"Story", 0, 0, 5000, -1, -1, -1},
        {"Endless", 0, 0, -1, 5000, -1, -1},
        {"Story", 123456, 3, 5000, -1, 123456, 3},
        {"", 0, 2, 5000, -1, -1, 2},
    };
    for (const auto& c : cases) {
        // A new store for each case keeps the clear time and kingdom count of the case before from
        // being posted again.
        PlayerPrefs::Install(PreferencesStore::OpenInMemory());
        Saved::Set(Saved::kHighScore, 5000);
        Saved::Set(Saved::kClearTime, c.clearTime);
        Saved::Set(Saved::kSaveKingdom, c.saved);
        SocialManager& social = StartSocial();
        social.ClickRanking(c.mode);
        EXPECT_EQ(Best(GPGSIds::leaderboard_storymode_highscore), c.story) << c.mode;
        EXPECT_EQ(Best(GPGSIds::leaderboard_endlessmode_highscore), c.endless) << c.mode;
        EXPECT_EQ(Best(GPGSIds::leaderboard_storymode_cleartime), c.clear) << c.mode;
        EXPECT_EQ(Best(GPGSIds::leaderboard_storymode_savekingdom), c.kingdoms) << c.mode;
        // The boards appear only after a step, though the scores are already posted when
        // ClickRanking returns.
        Step(1);
        EXPECT_NE(scene().Find("UI Root/LeaderboardsPanel"), nullptr) << "the boards are shown";
        scene().Clear();
        Games::Install(MakeLocalGamesService(""));
        service = static_cast<LocalGamesService*>(&Games::Get());
    }
}

// A board of times keeps the fastest run; a board of points or counts keeps the most.
TEST_F(SocialManagerTest, EachBoardKeepsItsOwnBest) {
    SocialManager& social = StartSocial();
    const int32_t posted[] = {90000, 70000, 80000};
    for (int32_t value : posted) {
        social.PostToLeaderboardCleartime(value);
        social.PostToLeaderboardHighscore(value, 1);
        social.PostToLeaderboardSavetime(value / 10000);
    }
    EXPECT_EQ(Best(GPGSIds::leaderboard_storymode_cleartime), 70000);
    EXPECT_EQ(Best(GPGSIds::leaderboard_endlessmode_highscore), 90000);
    EXPECT_EQ(Best(GPGSIds::leaderboard_storymode_savekingdom), 9);
}

TEST_F(SocialManagerTest, PlayReportsReachTheCountersAndTheBoards) {
    StartSocial();
    Achievement::RunCleared(654321);
    EXPECT_EQ(Best(GPGSIds::leaderboard_storymode_cleartime), 654321);
    // Ten kills by skill reach the first magic tier.
    for (int i = 0; i < 10; ++i) Achievement::KilledBySkill();
    EXPECT_TRUE(State("achievement_magic_beginner").unlocked);
    // 99 and 100 stand on either side of the threshold, so a test that is off by one fails here.
    Achievement::DeathCounted(99);
    EXPECT_FALSE(State("achievement_im_not_afraid_of_death").unlocked);
    Achievement::DeathCounted(100);
    EXPECT_TRUE(State("achievement_im_not_afraid_of_death").unlocked);
    Achievement::DragonKilled();
    EXPECT_EQ(Saved::Get(Saved::kCountKillDragon), 1);
    EXPECT_TRUE(State("achievement_dragon_hunter").unlocked);
    // The shop: a refused press reports the count so far, a roll raises it.
    Achievement::AddOptionPressed();
    EXPECT_FALSE(State("achievement_add_option_beginner").unlocked);
    // The roll raises the count from 0 to 1, and the next press reports that 1, which unlocks the
    // first tier.
    Achievement::OptionRolled();
    Achievement::AddOptionPressed();
    EXPECT_TRUE(State("achievement_add_option_beginner").unlocked);
}

TEST_F(SocialManagerTest, TheDragonCountCarriesOverAndOtherCountersStartEachScene) {
    // Stored before the managers start, so that the count is picked up from the save: 9 and one
    // more kill make 10, the slayer tier.
    Saved::Set(Saved::kCountKillDragon, 9);
    StartSocial();
    Achievement::DragonKilled();
    EXPECT_TRUE(State("achievement_dragon_slayer").unlocked);
    for (int i = 0; i < 4; ++i) Achievement::DangerHeal();
    EXPECT_EQ(AchievementsManager::Instance().countDangerHeal, 4);
    // Loading the scene again starts the heal counter at 0, while the dragon count is still 10.
    // Instance() is asked anew after the load instead of keeping a reference across it.
    scene().LoadScene("ServicesTest");
    Step(1);
    EXPECT_EQ(AchievementsManager::Instance().countDangerHeal, 0);
    EXPECT_EQ(AchievementsManager::Instance().countKillDragon, 10);
}

}  // namespace
}  // namespace wk::test
