// What the program says about itself: every subcommand answers --help, the manual page is the --help text, the
// credits' list of notices is read from the shipped NOTICE, and the developer keys need --developer.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/run_binary.h"
#include "frontend/credits_page.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

TEST(CommandHelp, EverySubcommandAnswersHelpWithItsUsage) {
    for (const char* tool : {"prefs", "csv-grid", "simulate", "service"}) {
        for (const char* ask : {"--help", "-h"}) {
            const RunResult r = RunWendelkin(std::string(tool) + " " + ask);
            EXPECT_EQ(r.exitCode, 0) << tool << " " << ask << "\n" << r.output;
            EXPECT_NE(r.output.find(std::string("usage: wendelkin ") + tool + " "), std::string::npos) << r.output;
        }
    }
}

TEST(CommandHelp, TheManualPageHoldsEveryOptionOfTheHelp) {
    const RunResult help = RunWendelkin("--help");
    const RunResult man = RunWendelkin("--man");
    ASSERT_EQ(help.exitCode, 0);
    ASSERT_EQ(man.exitCode, 0);
    EXPECT_TRUE(man.output.starts_with(".TH WENDELKIN 6")) << man.output.substr(0, 80);
    std::set<std::string> options;
    const std::regex option("\n  (--[a-z-]+)");
    for (auto it = std::sregex_iterator(help.output.begin(), help.output.end(), option); it != std::sregex_iterator();
         ++it)
        options.insert((*it)[1]);
    EXPECT_GE(options.size(), 15u);
    for (std::string name : options) {
        std::string roff;
        for (const char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.output.find(".B " + roff), std::string::npos) << name;
    }
}

TEST(Notices, EntriesAndTheirLicencesButNotTheLicenceTexts) {
    const std::string text =
        "Intro line\n\n== SDL 2 ==\nLicence: zlib\nCopyright: someone\n\n== A font (font) ==\r\n"
        "Copyright: x\nLicence: OFL-1.1 (SIL)\nLicence: ignored second\n\n=== The zlib licence ===\n"
        "Licence: not an entry's\n";
    EXPECT_EQ(ParseNotices(text), (std::vector<Notice>{{"SDL 2", "zlib"}, {"A font (font)", "OFL-1.1 (SIL)"}}));
    EXPECT_TRUE(ParseNotices("=== Only licence texts ===\nLicence: MIT\n").empty());
}

TEST(Notices, TheShippedListNamesEveryLibraryWithALicence) {
    std::stringstream text;
    text << std::ifstream(std::string(WENDELKIN_ASSET_DIR) + "/" + std::string(kNoticesPath)).rdbuf();
    const auto notices = ParseNotices(text.str());
    std::set<std::string> names;
    for (const Notice& n : notices) {
        EXPECT_FALSE(n.licence.empty()) << n.name;
        names.insert(n.name);
    }
    for (const char* linked : {"SDL 2", "SDL_image 2", "SDL_ttf 2", "SDL_mixer 2", "Fontconfig", "Box2D", "SQLite",
                               "OpenSSL (libcrypto)", "{fmt}", "spdlog", "JSON for Modern C++"})
        EXPECT_TRUE(names.contains(linked)) << linked;
}

TEST(DeveloperKeys, FOneGivesGoldOnlyWithTheDeveloperOption) {
    const struct {
        const char* option;
        bool cheats;
    } cases[] = {{"", false}, {"--developer", true}};
    for (const auto& c : cases) {
        const TempFolder folder;
        std::ofstream(folder.File("f1.script")) << "60 key F1\n";
        const RunResult run =
            RunWendelkin("--headless --scene MainScene --frames 200 --data-dir " + folder.File("data") + " --script " +
                         folder.File("f1.script") + " " + c.option);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const RunResult gold = RunWendelkin("prefs get gold --data-dir " + folder.File("data"));
        ASSERT_EQ(gold.exitCode, 0) << gold.output;
        EXPECT_EQ(std::stoll(gold.output) >= 100'000'000, c.cheats) << c.option << ": " << gold.output;
    }
}

}  // namespace
}  // namespace wk::test
