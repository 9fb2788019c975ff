// The games service's log, debug lines included, names calls and statuses only: no secret, token or
// credential-shaped text, through sign-in, posts, unlocks, a save and a load.
#include <regex>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "services/cloud_manager.h"
#include "services/services_fixture.h"

namespace wk::test {
namespace {

// Needs nothing beyond the services fixture; the name groups the test.
class ServiceLogTest : public ServicesTest {};

TEST_F(ServiceLogTest, NothingCredentialShapedIsLogged) {
    // The capture has to begin before StartSocial, or the lines logged during sign-in would escape
    // the scan.
    LogCapture log;
    SocialManager& social = StartSocial();
    social.ClickRanking("Story");
    social.UnlockProgressDragonAchievements(5);
    CloudManager& cloud = CloudManager::Instance();
    cloud.SaveToCloud();
    Step(1);
    scene().Find("UI Root/SavedGamesPanel/NewButton")->GetComponent<Button>()->Click();
    Step(1);
    cloud.LoadFromCloud(false);
    Step(1);
    scene().Find("UI Root/SavedGamesPanel/Entry/SelectButton")->GetComponent<Button>()->Click();
    Step(1);
    // These two lines prove that the flows ran and that debug logging was on. Without them an
    // empty log would pass the scan below.
    ASSERT_TRUE(log.Contains("Merging with existing game progress."));
    ASSERT_TRUE(log.Contains("local games service: report score -> success")) << "the client's own log is on";

    std::vector<std::string> secrets = Settings::StringList("store.keys");
    secrets.push_back(Settings::String("store.privateKey"));
    // The keys the fixture installs for the protected store are searched for too, next to those
    // from the settings.
    secrets.insert(secrets.end(), {"K0000000", "T3evCqydacdIaq9887pQ"});
    // Besides the telling words in any letter case, an unbroken run of 32 or more base64-style
    // characters counts as credential-shaped; a run of 31 does not.
    const std::regex shaped("token|password|passwd|secret|auth.?code|bearer|credential|[A-Za-z0-9+/_=-]{32,}",
                            std::regex::icase);
    for (const std::string& line : log.Lines()) {
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_FALSE(std::regex_search(line, shaped)) << line;
    }
}

}  // namespace
}  // namespace wk::test
