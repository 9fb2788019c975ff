// `wendelkin service list`: what support reads of the local games service, and its usage errors.
#include <gtest/gtest.h>

#include <sstream>

#include "app/service_command.h"
#include "platform/services/local_games_service.h"
#include "services/gpgs_ids.h"
#include "services/local_service_setup.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

const std::string kAssets = std::string(WENDELKIN_SOURCE_DIR) + "/assets";

// Runs the command in-process and joins both streams into out, output first and errors after, so a
// test can search for text without caring which stream carried it. Each call replaces what out
// held before.
int RunService(const std::vector<std::string>& args, const std::string& dir, std::string& out) {
    std::ostringstream printed, errors;
    const int code = RunServiceCommand(args, dir, kAssets, printed, errors);
    out = printed.str() + errors.str();
    return code;
}

TEST(ServiceCommandTest, ListsBoardsStepsAndSavedGames) {
    TempFolder folder;
    std::string out;
    // The fresh folder holds no service data, and that still counts as success: the listing says
    // so instead of failing.
    EXPECT_EQ(RunService({"list"}, folder.Path().string(), out), kServiceOk);
    EXPECT_NE(out.find("no games service file"), std::string::npos) << out;
    {
        RunService({"list"}, folder.Path().string(), out);  // loads the settings' identifiers
        auto service = MakeLocalGamesService(folder.Path().string());
        service->Authenticate({});
        service->ReportScore(GPGSIds::Id(GPGSIds::leaderboard_storymode_savekingdom), 4, {});
        service->SetSteps(GPGSIds::Id("achievement_magic_expert"), 7, {});
        // Nothing here waits for the callback, so the slot check below relies on the write being
        // finished by the end of this block.
        service->Open("slot", [&](ServiceStatus, SavedGameEntry entry) {
            service->Write(entry, {'G', 'P', 'v', '2'}, {0, "Saved Game at noon", std::nullopt}, {});
        });
    }
    // The default folder is a dummy path, so the records can only be found if --data-dir takes
    // precedence over it.
    EXPECT_EQ(RunService({"list", "--data-dir", folder.Path().string()}, "/nowhere", out), kServiceOk);
    EXPECT_NE(out.find("leaderboard_storymode_savekingdom    best 4  rank 1"), std::string::npos) << out;
    EXPECT_NE(out.find("achievement_magic_expert                     7/50 steps"), std::string::npos) << out;
    EXPECT_NE(out.find("slot  \"Saved Game at noon\"  played 0 ms"), std::string::npos) << out;
    // The four bytes are the characters G, P, v and 2 written above.
    EXPECT_NE(out.find("data 4 bytes"), std::string::npos) << out;
}

TEST(ServiceCommandTest, AnythingButListIsAUsageError) {
    std::string out;
    // The first element names its type because a bare braced list gives the loop nothing to deduce
    // from. The cases are no command, an unknown one, an extra argument, and an option without its
    // value.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"show"}, {"list", "extra"}, {"list", "--data-dir"}}) {
        EXPECT_EQ(RunService(args, "/nowhere", out), kServiceUsageError);
        EXPECT_NE(out.find("usage: wendelkin service list"), std::string::npos);
    }
}

}  // namespace
}  // namespace wk::test
