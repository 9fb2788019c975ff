// Installed as a distribution installs it, the game runs from any working folder, finds its content through
// its own prefix, and the desktop files it installs pass the desktop's own validators.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "app/run_binary.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {
namespace fs = std::filesystem;

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

RunResult Capture(const std::string& command) {
    RunResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string TextAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object.value("path", "") == path) return object.value("text", "");
    return "";
}

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder();
        const fs::path build = fs::path(WENDELKIN_BINARY).parent_path().parent_path();
        installed_ = Shell("DESTDIR='" + (folder_->Path() / "root").string() + "' cmake --install '" + build.string() +
                           "' --prefix /usr > '" + folder_->File("install.log") + "' 2>&1") == 0;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static fs::path Root() { return folder_->Path() / "root" / "usr"; }

    static TempFolder* folder_;
    static bool installed_;
};
TempFolder* Installed::folder_ = nullptr;
bool Installed::installed_ = false;

TEST_F(Installed, RunsFromAnotherFolderIntoTheMenuWithItsTextsAndSounds) {
    ASSERT_TRUE(installed_);
    const fs::path elsewhere = folder_->Path() / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string dump = folder_->File("menu.json");
    // No --assets and no WENDELKIN_ASSETS: the program finds its content from where it is installed.
    const RunResult r = Capture("cd '" + elsewhere.string() + "' && env -u WENDELKIN_ASSETS SDL_AUDIODRIVER=dummy '" +
                                (Root() / "bin" / "wendelkin").string() + "' --headless --frames 90 --data-dir '" +
                                folder_->File("data") + "' --dump-scene '" + dump + "@90' --log-level info");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::smatch clips;
    ASSERT_TRUE(std::regex_search(r.output, clips, std::regex("sound: (\\d+) clips loaded"))) << r.output;
    EXPECT_GT(std::stoi(clips[1]), 0);
    const auto scene = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(scene["scene"], "MenuScene");
    EXPECT_EQ(TextAt(scene, "UI Root/MainButtons/NewGame/Label"), "New Game");
}

TEST_F(Installed, MissingContentIsAnErrorNotABlackScreen) {
    ASSERT_TRUE(installed_);
    const std::string binary = "'" + (Root() / "bin" / "wendelkin").string() + "' --headless --frames 5 --data-dir '" +
                               folder_->File("data2") + "'";
    for (const std::string& where :
         {std::string("--assets /nonexistent"), "--assets '" + folder_->File("empty") + "'"}) {
        fs::create_directories(folder_->File("empty"));
        const RunResult r = Capture(binary + " " + where);
        EXPECT_NE(r.exitCode, 0) << where;
        EXPECT_NE(r.output.find("no game content"), std::string::npos) << r.output;
    }
    // The environment variable names the folder when the option does not.
    const RunResult fromVariable = Capture("WENDELKIN_ASSETS=/nonexistent " + binary);
    EXPECT_NE(fromVariable.exitCode, 0);
    EXPECT_NE(fromVariable.output.find("/nonexistent"), std::string::npos) << fromVariable.output;
}

TEST_F(Installed, DesktopEntryAndMetadataPassTheValidators) {
    ASSERT_TRUE(installed_);
    const std::string id = "com.wendelkin.Wendelkin";
    const RunResult desktop =
        Capture("desktop-file-validate '" + (Root() / "share/applications" / (id + ".desktop")).string() + "'");
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
    const RunResult metainfo = Capture("appstreamcli validate --no-net '" +
                                       (Root() / "share/metainfo" / (id + ".metainfo.xml")).string() + "'");
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output;
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256", "512x512"})
        EXPECT_TRUE(fs::exists(Root() / "share/icons/hicolor" / size / "apps" / (id + ".png"))) << size;
    EXPECT_TRUE(fs::exists(Root() / "share/icons/hicolor/scalable/apps" / (id + ".svg")));
    EXPECT_TRUE(fs::exists(Root() / "share/man/man6/wendelkin.6"));
    for (const char* file : {"LICENSE", "NOTICE"}) EXPECT_TRUE(fs::exists(Root() / "share/doc/wendelkin" / file));
}

}  // namespace
}  // namespace wk::test
