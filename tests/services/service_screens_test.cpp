// The service screens show what the service holds, page through the achievements, and the picker ends once.
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "services/achievements_screen.h"
#include "services/leaderboards_screen.h"
#include "services/saved_game_picker.h"
#include "services/services_fixture.h"

namespace wk::test {
namespace {

// Finds labels and buttons by their path below the UI root, so the tests read and press the
// screens as a player would.
class ServiceScreensTest : public ServicesTest {
protected:
    std::string TextAt(std::string_view path) {
        GameObject* object = scene().Find(std::string("UI Root/") + std::string(path));
        // A missing object gives "(none)", so a comparison fails with a readable text instead of a
        // crash.
        return object ? object->GetComponent<Label>()->text : "(none)";
    }
    void Click(std::string_view path) {
        GameObject* object = scene().Find(std::string("UI Root/") + std::string(path));
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Button>()->Click();
        // The step lets the screen react, such as closing a panel or turning a page, before the
        // test looks again.
        Step(1);
    }
};

TEST_F(ServiceScreensTest, TheBoardsShowTheBestScoreItsRankAndTheEmptyOnes) {
    SocialManager& social = StartSocial();
    // The 0 sends the score to the story board, which is why the endless board further down still
    // has no score.
    social.PostToLeaderboardHighscore(1234567, 0);
    // The time is in milliseconds: 754321 is 12 minutes (720000), 34 seconds and 321 ms, shown as
    // 12:34.321.
    social.PostToLeaderboardCleartime(754321);
    OpenLeaderboards(scene());
    const std::string board = "LeaderboardsPanel/" + std::string(GPGSIds::leaderboard_storymode_highscore);
    EXPECT_EQ(TextAt(board + "/Best"), "1,234,567");
    // Only the start is compared, up to the first two digits of the year, because the rest depends
    // on the day of the run.
    EXPECT_EQ(TextAt(board + "/Standing").rfind("Rank #1   Set 20", 0), 0u) << TextAt(board + "/Standing");
    EXPECT_EQ(TextAt("LeaderboardsPanel/" + std::string(GPGSIds::leaderboard_storymode_cleartime) + "/Best"),
              "12:34.321");
    EXPECT_EQ(TextAt("LeaderboardsPanel/" + std::string(GPGSIds::leaderboard_endlessmode_highscore) + "/Best"),
              "No score yet");
    Click("LeaderboardsPanel/CloseButton");
    EXPECT_EQ(scene().Find("UI Root/LeaderboardsPanel"), nullptr);
}

TEST_F(ServiceScreensTest, AchievementsShowLockedStepsAndUnlockedAndTurnPages) {
    SocialManager& social = StartSocial();
    // Three dragons pass the first tier, which unlocks, and count as 3 of the 10 steps of the
    // next. One call thus gives an unlocked, a partly done and a locked entry to look at.
    social.UnlockProgressDragonAchievements(3);
    OpenAchievements(scene());
    Step(1);
    EXPECT_EQ(TextAt("AchievementsPanel/Summary"), "1 of 30 unlocked");
    EXPECT_EQ(TextAt("AchievementsPanel/Page/achievement_dragon_hunter/Status").rfind("Unlocked 20", 0), 0u);
    EXPECT_EQ(TextAt("AchievementsPanel/Page/achievement_dragon_slayer/Status"), "3 / 10");
    EXPECT_EQ(TextAt("AchievementsPanel/Page/achievement_dragon_slayer/Description"), "Dragons slain: 10");
    EXPECT_EQ(TextAt("AchievementsPanel/Page/achievement_artifact_collector/Status"), "Locked");
    // The first page must not offer a way back.
    EXPECT_EQ(scene().Find("UI Root/AchievementsPanel/Page/PreviousPage"), nullptr);
    Click("AchievementsPanel/Page/NextPage");
    EXPECT_EQ(TextAt("AchievementsPanel/Page/PageNumber"), "2 / 5");
    EXPECT_EQ(TextAt("AchievementsPanel/Page/achievement_artifact_master/Title"), "Artifact Master");
}

TEST_F(ServiceScreensTest, ThePickerEndsOnceWhicheverWayItCloses) {
    StartSocial();
    std::vector<ServiceStatus> outcomes;
    std::optional<SavedGameEntry> chosen;
    auto record = [&](ServiceStatus status, std::optional<SavedGameEntry> entry) {
        outcomes.push_back(status);
        chosen = std::move(entry);
    };
    service->Open("kept", {});
    const SavedGamePicker picker{"Pick", 1, true, true};
    OpenSavedGamePicker(scene(), *service, picker, service->SavedGames(), record);
    Step(1);
    Click("SavedGamesPanel/Entry/SelectButton");
    ASSERT_EQ(outcomes, std::vector<ServiceStatus>{ServiceStatus::Selected});
    EXPECT_EQ(chosen->name, "kept");
    EXPECT_EQ(scene().Find("UI Root/SavedGamesPanel"), nullptr);

    outcomes.clear();
    OpenSavedGamePicker(scene(), *service, picker, service->SavedGames(), record);
    Step(1);
    // A delete asks first: cancelled, the copy stays; accepted, it goes.
    Click("SavedGamesPanel/Entry/DeleteButton");
    Click("DeleteSavedGameQuestion/CancelButton");
    EXPECT_EQ(service->SavedGames().size(), 1u);
    EXPECT_EQ(scene().Find("UI Root/DeleteSavedGameQuestion"), nullptr);
    Click("SavedGamesPanel/Entry/DeleteButton");
    Click("DeleteSavedGameQuestion/AcceptButton");
    EXPECT_TRUE(service->SavedGames().empty());
    EXPECT_TRUE(outcomes.empty()) << "deleting keeps the picker open";
    EXPECT_NE(scene().Find("UI Root/SavedGamesPanel/Empty"), nullptr);
    Click("SavedGamesPanel/CloseButton");
    EXPECT_EQ(outcomes, std::vector<ServiceStatus>{ServiceStatus::UserCanceled});
}

}  // namespace
}  // namespace wk::test
