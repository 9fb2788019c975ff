// Options are kept the moment they change: the program is left with the options panel still open, and the
// next start finds what the player set.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/run_binary.h"
#include "support/temp_folder.h"

namespace wk::test {

TEST(OptionsKept, ChangesMadeInThePanelSurviveQuittingWithoutClose) {
    TempFolder folder;
    const std::string data = " --data-dir '" + folder.Path().string() + "'";
    const std::string script = folder.File("options.script");
    std::ofstream(script) << "200 press Option\n"
                             "230 press BGMDownButton\n"
                             "240 press BGMDownButton\n"
                             "250 press SFXDownButton\n"
                             "260 press VibrateOnButton\n"
                             "270 quit\n";
    const RunResult run = RunWendelkin("--headless --frames 400 --script '" + script + "'" + data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const struct {
        const char* key;
        const char* value;
    } kept[] = {{"optionBGMVolume", "8"}, {"optionSFXVolume", "9"}, {"optionVibrate", "1"}, {"optionBGM", "1"}};
    for (const auto& k : kept) {
        const RunResult got = RunWendelkin(std::string("prefs get ") + k.key + data);
        EXPECT_EQ(got.output.substr(0, got.output.find('\n')), k.value) << k.key << ": " << got.output;
    }
}

}  // namespace wk::test
