#include <array>
#include <functional>

#include "play/play_fixture.h"

namespace wk::test {
namespace {

using S = GameState;
// Paired by position with Transition::after, so a new state needs a new entry in every row; a row
// left short still compiles, its tail filled with the enumerator of value 0.
constexpr std::array<S, 6> kAllStates{S::PLAY, S::SHOP, S::GAMEOVER, S::BREAKTIME, S::PAUSE, S::GETARTIFACT};

struct Transition {
    const char* operation;
    std::function<void(GameManager&)> run;
    bool endless;
    // The resulting state for each starting state, in the order of kAllStates.
    std::array<S, 6> after;
};

class GameStateTest : public PlayTest {
protected:
    void SetUp() override { BuildPlay(); }
};

TEST_F(GameStateTest, EveryOperationFromEveryState) {
    const auto openThenClose = [](GameManager& g) {
        g.OpenShop();
        g.CloseShop();
    };
    const Transition table[] = {
        {"ActivePause",
         &GameManager::ActivePause,
         false,
         {S::PAUSE, S::SHOP, S::GAMEOVER, S::BREAKTIME, S::PAUSE, S::PAUSE}},
        {"DisablePause", &GameManager::DisablePause, false, {S::PLAY, S::PLAY, S::PLAY, S::PLAY, S::PLAY, S::PLAY}},
        {"OpenOption",
         &GameManager::OpenOption,
         false,
         {S::PAUSE, S::SHOP, S::GAMEOVER, S::BREAKTIME, S::PAUSE, S::PAUSE}},
        {"CloseOption", &GameManager::CloseOption, false, {S::PLAY, S::PLAY, S::PLAY, S::PLAY, S::PLAY, S::PLAY}},
        {"OpenShop", &GameManager::OpenShop, false, {S::SHOP, S::SHOP, S::SHOP, S::SHOP, S::SHOP, S::GETARTIFACT}},
        // No on the go-to-menu dialog goes back to what it was opened over; with no dialog there is nothing to do.
        {"CancelMainMenu",
         &GameManager::CancelMainMenu,
         false,
         {S::PLAY, S::SHOP, S::GAMEOVER, S::BREAKTIME, S::PAUSE, S::GETARTIFACT}},
        {"OpenMainMenuDialog+CancelMainMenu",
         [](GameManager& g) {
             g.OpenMainMenuDialog();
             g.CancelMainMenu();
         },
         false,
         {S::PLAY, S::SHOP, S::GAMEOVER, S::BREAKTIME, S::PAUSE, S::GETARTIFACT}},
        // The shop goes back to the panel it was opened from, and to play from anywhere else.
        {"OpenShop+CloseShop Story",
         openThenClose,
         false,
         {S::PLAY, S::PLAY, S::GAMEOVER, S::GAMEOVER, S::PLAY, S::PLAY}},
        {"OpenShop+CloseShop Endless",
         openThenClose,
         true,
         {S::PLAY, S::PLAY, S::BREAKTIME, S::BREAKTIME, S::PLAY, S::PLAY}},
    };
    for (const Transition& t : table) {
        for (size_t i = 0; i < kAllStates.size(); ++i) {
            game->isEndlessMode = t.endless;
            game->SetState(kAllStates[i]);
            t.run(*game);
            EXPECT_EQ(game->GetState(), t.after[i]) << t.operation << " from state " << static_cast<int>(kAllStates[i]);
            game->CloseShop();
            game->CloseOption();
        }
    }
}

TEST_F(GameStateTest, PauseAndOptionsStopTimeAndShowTheirPanels) {
    game->ActivePause();
    EXPECT_TRUE(game->objPause->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.f);
    game->DisablePause();
    EXPECT_FALSE(game->objPause->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);

    game->OpenOption();
    EXPECT_TRUE(game->IsOptionOpen());
    EXPECT_FALSE(game->objMainUI->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.f);
    game->CloseOption();
    EXPECT_TRUE(game->objMainUI->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(GameStateTest, ShopOpenedOverThePausePanelClosesIntoRunningPlay) {
    game->ActivePause();
    game->OpenShop();
    game->CloseShop();
    EXPECT_EQ(game->GetState(), S::PLAY);
    EXPECT_FALSE(game->objPause->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(GameStateTest, TheShopOpenedDuringPlayStopsTimeAsThePausePanelDoesAndItsPanelsKeepTime) {
    game->OpenShop();
    EXPECT_EQ(Time::timeScale(), 0.f) << "nothing fights the hero behind the shop";
    const float played = game->getPlayTime();
    Step(60);
    EXPECT_FLOAT_EQ(game->getPlayTime(), played);
    game->CloseShop();
    EXPECT_EQ(game->GetState(), S::PLAY);
    EXPECT_EQ(Time::timeScale(), 1.f);
    for (S panel : {S::GAMEOVER, S::BREAKTIME}) {
        game->isEndlessMode = panel == S::BREAKTIME;
        game->SetState(panel);
        game->OpenShop();
        EXPECT_EQ(Time::timeScale(), 1.f) << static_cast<int>(panel);
        game->CloseShop();
        EXPECT_EQ(game->GetState(), panel);
    }
}

TEST_F(GameStateTest, NoOnTheMenuDialogReturnsToWhatItWasOpenedOverWithTimeAsItWas) {
    struct Case {
        const char* name;
        std::function<void(GameManager&)> before;
        S state;
        float timeScale;
    };
    const Case cases[] = {
        {"play", [](GameManager&) {}, S::PLAY, 1.f},
        {"pause panel", [](GameManager& g) { g.ActivePause(); }, S::PAUSE, 0.f},
        {"game over", [](GameManager& g) { g.SetState(S::GAMEOVER); }, S::GAMEOVER, 1.f},
    };
    for (const Case& c : cases) {
        c.before(*game);
        game->OpenMainMenuDialog();
        game->OpenMainMenuDialog();
        game->CancelMainMenu();
        EXPECT_FALSE(game->objGotoMenu->activeSelf()) << c.name;
        EXPECT_EQ(game->GetState(), c.state) << c.name;
        EXPECT_EQ(Time::timeScale(), c.timeScale) << c.name;
        EXPECT_EQ(game->objPause->activeSelf(), c.state == S::PAUSE) << c.name;
        game->DisablePause();
    }
}

TEST_F(GameStateTest, ShopIsRefusedWhileTheGameOverPanelOpens) {
    game->SetState(S::GAMEOVER);
    game->objGameover->SetActive(true);
    // The running clip is what blocks the shop: once it is stopped below, the same call succeeds
    // although the panel is still active and the state still GAMEOVER.
    View::PlayAnimation(game->objGameover, GameManager::kPanelOpenClip);
    game->OpenShop();
    EXPECT_EQ(game->GetState(), S::GAMEOVER);
    View::StopAnimation(game->objGameover, GameManager::kPanelOpenClip);
    game->OpenShop();
    EXPECT_EQ(game->GetState(), S::SHOP);
}

struct BackKeyCase {
    const char* name;
    S state;
    bool optionsOpen, pauseShown, gotoMenuShown;
    S after;
    // What OnBackKey returns: true in the rows where it closes the options or the pause panel,
    // false in the others, even where the state changes.
    bool endsFrame;
};

TEST_F(GameStateTest, BackKeyClosesTheTopmostThingFirst) {
    const BackKeyCase cases[] = {
        {"options over pause", S::PAUSE, true, true, false, S::PLAY, true},
        {"pause panel", S::PAUSE, false, true, false, S::PLAY, true},
        {"pause panel in game over", S::GAMEOVER, false, true, false, S::PLAY, true},
        {"play pauses", S::PLAY, false, false, false, S::PAUSE, false},
        {"shop closes", S::SHOP, false, false, false, S::PLAY, false},
        {"menu dialog at game over", S::GAMEOVER, false, false, true, S::GAMEOVER, false},
        {"game over, nothing open", S::GAMEOVER, false, false, false, S::GAMEOVER, false},
        {"break time, nothing open", S::BREAKTIME, false, false, false, S::BREAKTIME, false},
    };
    for (const BackKeyCase& c : cases) {
        game->SetState(c.state);
        game->objOptionWindow->SetActive(c.optionsOpen);
        game->objPause->SetActive(c.pauseShown);
        game->objGotoMenu->SetActive(false);
        if (c.gotoMenuShown) game->OpenMainMenuDialog();
        EXPECT_EQ(game->OnBackKey(), c.endsFrame) << c.name;
        EXPECT_EQ(game->GetState(), c.after) << c.name;
        EXPECT_FALSE(game->objOptionWindow->activeSelf()) << c.name;
        if (c.optionsOpen) {
            EXPECT_FALSE(game->objPause->activeSelf()) << c.name;
        }
        EXPECT_FALSE(game->objGotoMenu->activeSelf()) << c.name;
        game->DisablePause();
    }
}

}  // namespace
}  // namespace wk::test

namespace wk::test {
namespace {

TEST_F(GameStateTest, LeavingTheSceneForgetsTheControllerAndTheHeroAndTheirPendingReturns) {
    GameObject* number = game->damagePool->pop();
    number->SetActive(true);
    game->PushGO(*game->damagePool, number, 1.f);
    Scene::Register("Elsewhere", [](Scene& s) { s.CreateObject("Nothing"); });
    // The old scene goes at the end of a frame, taking with it the number whose return is still
    // pending. The fixture's game and hero then point at destroyed objects, so the checks use the
    // static instance pointers.
    scene().LoadScene("Elsewhere");
    Step(90);
    EXPECT_EQ(GameManager::instance, nullptr);
    EXPECT_EQ(CharacterManager::instance, nullptr);
    EXPECT_NE(scene().Find("Nothing"), nullptr);
}

}  // namespace
}  // namespace wk::test
