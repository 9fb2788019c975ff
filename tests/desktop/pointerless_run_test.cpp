// A player with only a keyboard, or only a game controller, goes from the menu into a fight and back: the
// focus walks the menu's panels, the run's keys walk and strike, the back key pauses and the dialogs answer.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "app/run_binary.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

enum class Act { Show, Up, Down, Press, Go, Strike, Pause };

struct Device {
    const char* name;
    std::map<Act, const char*> keys;
};

const Device kDevices[] = {
    {"keyboard",
     {{Act::Show, "Down"},
      {Act::Up, "Up"},
      {Act::Down, "Down"},
      {Act::Press, "Return"},
      {Act::Go, "G"},
      {Act::Strike, "F"},
      {Act::Pause, "Escape"}}},
    {"controller",
     {{Act::Show, "PadDown"},
      {Act::Up, "PadUp"},
      {Act::Down, "PadDown"},
      {Act::Press, "PadA"},
      {Act::Go, "PadY"},
      {Act::Strike, "PadRightTrigger"},
      {Act::Pause, "PadStart"}}},
};

// Menu: show the focus on New Game and press it; the mode panel opens on Endless, Up to Story; the Knight;
// the prologue. The run: Go, strikes, pause, down to Main Menu, and Yes.
struct Step {
    int frame;
    Act act;
};
constexpr Step kPlan[] = {{40, Act::Show},   {45, Act::Press},   {70, Act::Up},     {75, Act::Press},
                          {100, Act::Press}, {130, Act::Press},  {200, Act::Go},    {1010, Act::Pause},
                          {1040, Act::Down}, {1050, Act::Press}, {1110, Act::Press}};
constexpr int kStrikesFrom = 260, kStrikesTo = 1000, kStrikeEvery = 6;
constexpr int kInFight = 900, kEnd = 1200;

std::string Script(const Device& device) {
    std::string script;
    for (const Step& s : kPlan) script += std::to_string(s.frame) + " key " + device.keys.at(s.act) + "\n";
    for (int f = kStrikesFrom; f < kStrikesTo; f += kStrikeEvery)
        script += std::to_string(f) + " key " + device.keys.at(Act::Strike) + "\n";
    return script;
}

nlohmann::json Object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object.value("path", "") == path) return object;
    return {};
}

TEST(PointerlessRun, FromTheMenuIntoAFightAndBackWithOnlyKeysOrOnlyAController) {
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.name);
        const TempFolder folder;
        // The plan's timing holds for a player who has read the tips (each tip waits for its own button).
        ASSERT_TRUE(TutorialsSeen(folder.File("data")));
        std::ofstream(folder.File("run.script")) << Script(device);
        const std::string fight = folder.File("fight.json"), end = folder.File("end.json");
        const RunResult r =
            RunWendelkin("--headless --seed 5 --frames " + std::to_string(kEnd) + " --data-dir " + folder.File("data") +
                         " --script " + folder.File("run.script") + " --dump-scene " + fight + "@" +
                         std::to_string(kInFight) + " --dump-scene " + end + "@" + std::to_string(kEnd));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const auto inFight = nlohmann::json::parse(std::ifstream(fight));
        EXPECT_EQ(inFight["scene"], "MainScene");
        // Go was pressed (the button offers Stop) and monsters fell (the score counts them).
        EXPECT_EQ(Object(inFight, "UI Root/MainUI/GoButton/Label").value("text", ""), "STOP");
        EXPECT_NE(Object(inFight, "UI Root/MainUI/HUD/Score").value("text", "0"), "0");
        const auto atEnd = nlohmann::json::parse(std::ifstream(end));
        EXPECT_EQ(atEnd["scene"], "MenuScene");
        EXPECT_TRUE(Object(atEnd, "UI Root/MainButtons").value("activeInHierarchy", false));
    }
}

}  // namespace
}  // namespace wk::test
