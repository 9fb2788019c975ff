// The play scene's own moments reach the games service: a pacifist death and a chain of air strikes.
#include "data/saved_state_catalogue.h"
#include "platform/device/settings.h"
#include "platform/services/local_games_service.h"
#include "play/play_fixture.h"
#include "services/gpgs_ids.h"
#include "services/local_service_setup.h"
#include "services/social_manager.h"

namespace wk::test {
namespace {

// Runs the real play scene against a local games service held in memory, and puts back the service
// that was installed before.
class PlayReportsTest : public PlayTest {
protected:
    // The previous service is released before the new one is installed, so that this fixture owns
    // it until the destructor hands it back.
    PlayReportsTest() : previous_(Games::Release()) {
        Settings::LoadFromText(ReadShipped("assets/settings.json"));
        Games::Install(MakeLocalGamesService(""));
    }
    ~PlayReportsTest() override {
        // The scene is cleared while the test's own service is still installed, so its objects are
        // gone before the service changes.
        scene().Clear();
        Games::Install(std::move(previous_));
    }
    void SetUp() override {
        BuildPlay();
        // Called for its effect: asking for the instance brings the manager into being, and the
        // step after it lets it start.
        SocialManager::Instance();
        Step(1);
    }
    bool Unlocked(std::string_view name) {
        bool unlocked = false;
        Games::Get().LoadAchievements([&](ServiceStatus, std::vector<AchievementState> all) {
            for (const auto& a : all)
                if (a.id == GPGSIds::Id(name)) unlocked = a.unlocked;
        });
        return unlocked;
    }

private:
    std::unique_ptr<GamesService> previous_;
};

TEST_F(PlayReportsTest, AHeroWhoNeverFoughtBackDiesAPacifist) {
    // The unlock depends on this flag, so the test first makes sure that a newly built hero has it
    // set.
    ASSERT_TRUE(hero->bPacifist);
    hero->DeathProcess();
    EXPECT_TRUE(Unlocked("achievement_the_pacifist"));
    EXPECT_EQ(Saved::Get(Saved::kAchievements)[21], '1');
}

TEST_F(PlayReportsTest, FiveAirStrikesInAChainMakeTheFirstAirCombo) {
    // Four strikes, six steps apart, leave the chain one short. The fifth unlocks the achievement
    // within the call itself, as no step comes before the check.
    for (int i = 0; i < 4; ++i) {
        game->DisplayHitCombo();
        Step(6);
    }
    EXPECT_FALSE(Unlocked("achievement_air_combo_beginner"));
    game->DisplayHitCombo();
    EXPECT_TRUE(Unlocked("achievement_air_combo_beginner"));
}

}  // namespace
}  // namespace wk::test
