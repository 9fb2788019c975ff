/*
 * Feeds argument lists straight to ParseCommandLine, without starting the program, and checks the
 * CommandLine it returns. The action field says which outcome was reached: Run fills options,
 * Error fills the error text, and Tool fills the tool's name and its arguments. The tests check
 * action along with the fields that belong to it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/command_line.h"
#include "support/temp_folder.h"

namespace wk {
TEST(CommandLine, RunOptionsParse) {
    const CommandLine cl = ParseCommandLine({"--headless", "--frames", "120", "--seed", "7", "--screenshot", "a.png@30",
                                             "--screenshot", "b.png", "--dump-scene", "s.json@5", "--lang", "German",
                                             "--size", "540x960", "--clock", "2015-02-16 15:00", "--print-state"});
    ASSERT_EQ(cl.action, CommandLine::Action::Run) << cl.error;
    EXPECT_TRUE(cl.options.headless);
    EXPECT_EQ(cl.options.frames, 120);
    EXPECT_EQ(cl.options.seed, 7u);
    // The count has to stop the test on failure, because the next lines index into the list.
    ASSERT_EQ(cl.options.screenshots.size(), 2u);
    EXPECT_EQ(cl.options.screenshots[0].frame, 30);
    // b.png was given without "@frame", and -1 marks that; a.png@30 carries 30.
    EXPECT_EQ(cl.options.screenshots[1].frame, -1);
    EXPECT_EQ(cl.options.sceneDumps.at(0).path, "s.json");
    EXPECT_EQ(cl.options.windowWidth, 540);
    EXPECT_EQ(cl.options.clock, "2015-02-16 15:00");
    EXPECT_TRUE(cl.options.printState);
}

TEST(CommandLine, MalformedOptionsAreOneLineErrors) {
    // The seed 99999999999 is a number but does not fit in 32 bits, whose largest value is
    // 4294967295. A scene dump has to name its frame, although a screenshot may leave it out, and
    // "@4" has a frame but no path.
    const std::vector<std::vector<std::string>> bad = {{"--frames"},
                                                       {"--frames", "-3"},
                                                       {"--frames", "ten"},
                                                       {"--seed", "99999999999"},
                                                       {"--dump-scene", "x.json"},
                                                       {"--size", "big"},
                                                       {"--bogus"},
                                                       {"--scene", ""},
                                                       {"--screenshot", "@4"}};
    for (const auto& args : bad) {
        const CommandLine cl = ParseCommandLine(args);
        EXPECT_EQ(cl.action, CommandLine::Action::Error) << args[0];
        EXPECT_EQ(cl.error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, PathsDatesAndLanguagesAreCheckedBeforeTheRun) {
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    // Give a new case at least two arguments: the failure text below reads args[1].
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--script", dir}, "is a folder, not a script"},
        {{"--screenshot", dir}, "is a folder"},
        {{"--screenshot", dir + "/none/shot.png@3"}, "is in a folder that does not exist"},
        {{"--dump-scene", dir + "@3"}, "is a folder"},
        {{"--record", dir + "/none/input.txt"}, "is in a folder that does not exist"},
        {{"--clock", "2023-02-29 12:00"}, "--clock needs a real date and time"},
        {{"--clock", "2024-04-31 08:00"}, "--clock needs a real date and time"},
        {{"--lang", "Klingon"}, "unknown language \"Klingon\"; one of English, German, French"},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(c.args);
        EXPECT_EQ(cl.action, CommandLine::Action::Error) << c.args[0] << " " << c.args[1];
        // The message is matched as a part of the error, so it may leave out the path, or stop
        // early as the language list does: more names may follow French.
        EXPECT_NE(cl.error.find(c.message), std::string::npos) << cl.error;
    }
    // The first element spells out its type so that the loop can deduce it for the rest. 2024 is a
    // leap year, so its 29 February passes where that of 2023 is refused above. The paths name
    // files that do not exist yet, in a folder that does, which is enough for output.
    for (const std::vector<std::string>& good : {std::vector<std::string>{"--clock", "2024-02-29 23:59"},
                                                 {"--lang", "ChineseTraditional"},
                                                 {"--lang", "SerboCroatian"},
                                                 {"--screenshot", dir + "/shot.png@3"},
                                                 {"--record", dir + "/input.txt"}}) {
        const CommandLine cl = ParseCommandLine(good);
        EXPECT_EQ(cl.action, CommandLine::Action::Run) << cl.error;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));  // checking a path creates nothing
}

// Once the first word names a tool, what follows is handed over unparsed and in order, even a word
// such as --data-dir that looks like an option.
TEST(CommandLine, ToolsTakeTheRestOfTheLine) {
    const CommandLine cl = ParseCommandLine({"prefs", "get", "gold", "--data-dir", "/tmp/x"});
    ASSERT_EQ(cl.action, CommandLine::Action::Tool);
    EXPECT_EQ(cl.tool, "prefs");
    EXPECT_EQ(cl.toolArgs, (std::vector<std::string>{"get", "gold", "--data-dir", "/tmp/x"}));
}
}  // namespace wk
