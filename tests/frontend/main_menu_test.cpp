// The main menu: which run it starts and what it writes for the play scene.
#include "frontend/main_menu_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frontend/menu_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/render/camera.h"
#include "platform/render/render_context.h"
#include "platform/services/local_games_service.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/widget.h"
#include "progression/tooltip_texts.h"
#include "services/cloud_manager.h"
#include "services/local_service_setup.h"
#include "services/sign_in_notice.h"

namespace wk::test {
namespace {

using Step_ = std::function<void(MainMenuManager&)>;

// One row of the sequence test: what the store holds before the menu opens, the presses in order,
// and what the store must hold once play is reached.
struct Sequence {
    const char* what;
    const char* savedState;  // "" : nothing stored yet
    // Written only together with savedState; a row without a saved state ignores it.
    const char* savedMode;
    // One character per artifact, where a 1 in place n, counted from 1, means that artifact n is
    // owned.
    const char* collection;
    std::vector<Step_> presses;
    const char* gameState;
    const char* gameMode;
    int32_t hero;  // 0: none chosen
    // The artifact number worn in each slot, with 0 for an empty slot.
    std::array<int32_t, 3> slots;
};

// Presses the cell of artifact n. The number is captured by value because the returned function is
// kept in a row and runs long after this call has ended.
Step_ Pick(int32_t n) {
    return [n](MainMenuManager& m) { m.Click_n(n); };
}
// Presses worn slot k, counted from 1, which empties it.
Step_ Empty(int32_t k) {
    return [k](MainMenuManager& m) { m.ClickCharArtifact(k); };
}
// Turns a menu method without arguments into a press. The pointer type is a template parameter, so
// the method may return anything; the step drops the result.
template <class F>
Step_ Do(F f) {
    return [f](MainMenuManager& m) { (m.*f)(); };
}
using M = MainMenuManager;
constexpr const char* kNone = "00000000000000000000";
constexpr const char* kSome = "10100010001100000000";  // 1, 3, 7, 11, 12

class MainMenuSequenceTest : public MenuTest, public ::testing::WithParamInterface<Sequence> {};

// The store is filled before OpenMenu, since the menu takes the saved run and the collection from
// it when it opens. Reaching play is asserted first, because the values below are final only once
// the run has started.
TEST_P(MainMenuSequenceTest, WritesTheChosenRunAndLoadsPlay) {
    const Sequence& s = GetParam();
    // A row without a saved state leaves both keys unwritten, as on a first start, instead of
    // storing empty texts.
    if (*s.savedState) {
        Saved::Set(Saved::kGameState, s.savedState);
        Saved::Set(Saved::kGameMode, s.savedMode);
    }
    Saved::Set(Saved::kArtifact, s.collection);
    MainMenuManager& menu = OpenMenu();
    for (const Step_& press : s.presses) press(menu);
    ASSERT_TRUE(ReachesPlay()) << s.what;
    EXPECT_EQ(Saved::Get(Saved::kGameState, ""), s.gameState) << s.what;
    EXPECT_EQ(Saved::Get(Saved::kGameMode, ""), s.gameMode) << s.what;
    // The default of 0 equals "none chosen", so a row expecting 0 also accepts a key that was
    // never written.
    EXPECT_EQ(Saved::Get(Saved::kSelectCharacter, 0), s.hero) << s.what;
    // The default here is -1, which no row expects, so a slot the menu failed to write is caught
    // even where 0 is wanted.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(Saved::Get(Saved::kCharArtifactSlots[k], -1), s.slots[k]) << s.what << " slot " << k + 1;
}

// With nothing owned, choosing a hero skips the equip step; with a collection, EquipArtifactOK
// must follow, also after continue. Story adds a prologue that OnClick ends, and a saved run adds
// a question that ActiveSelectMode answers. In the cancelled row the pick of 7 is dropped but the
// hero stays stored as 1. Wearing 12, 3, 7 and emptying slot 1 gives 0, 3, 7, with nothing moved
// up. In the last row the second 1 and the unowned 2 are ignored, and 11 finds all three slots
// taken.
INSTANTIATE_TEST_SUITE_P(
    Menu, MainMenuSequenceTest,
    ::testing::Values(Sequence{"first start, Endless Sorceress, nothing owned: straight into play",
                               "",
                               "",
                               kNone,
                               {Do(&M::ClickNewGame), Do(&M::EndlessNewGame), Do(&M::SelectSorcerer)},
                               "new",
                               "Endless",
                               2,
                               {0, 0, 0}},
                      Sequence{"Story Knight with nothing owned: the prologue, then a tap",
                               "",
                               "",
                               kNone,
                               {Do(&M::ClickNewGame), Do(&M::StoryNewGame), Do(&M::SelectKnight), Do(&M::OnClick)},
                               "new",
                               "Story",
                               1,
                               {0, 0, 0}},
                      Sequence{"a saved Story run: new game asks first, then Endless with two artifacts",
                               "continue",
                               "Story",
                               kSome,
                               {Do(&M::ClickNewGame), Do(&M::ActiveSelectMode), Do(&M::EndlessNewGame),
                                Do(&M::SelectSorcerer), Pick(3), Pick(12), Do(&M::EquipArtifactOK)},
                               "new",
                               "Endless",
                               2,
                               {3, 12, 0}},
                      Sequence{"the other mode picked, the hero panel backed out of, then continue: the saved mode",
                               "continue",
                               "Story",
                               kNone,
                               {Do(&M::ClickNewGame), Do(&M::ActiveSelectMode), Do(&M::EndlessNewGame),
                                Do(&M::CloseSelectCharacter), Do(&M::ClickContinue)},
                               "continue",
                               "Story",
                               0,
                               {0, 0, 0}},
                      Sequence{
                          "equip cancelled after Endless: continue keeps the saved mode",
                          "continue",
                          "Story",
                          kSome,
                          {Do(&M::ClickNewGame), Do(&M::ActiveSelectMode), Do(&M::EndlessNewGame), Do(&M::SelectKnight),
                           Pick(7), Do(&M::EquipArtifactCancel), Do(&M::ClickContinue), Do(&M::EquipArtifactOK)},
                          "continue",
                          "Story",
                          1,
                          {0, 0, 0}},
                      Sequence{"12, 3 and 7 worn, slot 1 emptied: the gap stays",
                               "",
                               "",
                               kSome,
                               {Do(&M::ClickNewGame), Do(&M::StoryNewGame), Do(&M::SelectKnight), Pick(12), Pick(3),
                                Pick(7), Empty(1), Do(&M::EquipArtifactOK), Do(&M::OnClick)},
                               "new",
                               "Story",
                               1,
                               {0, 3, 7}},
                      Sequence{"one artifact pressed twice, an unowned one and a fourth: each worn once, three at most",
                               "",
                               "",
                               kSome,
                               {Do(&M::ClickNewGame), Do(&M::EndlessNewGame), Do(&M::SelectSorcerer), Pick(1), Pick(1),
                                Pick(2), Pick(3), Pick(7), Pick(11), Do(&M::EquipArtifactOK)},
                               "new",
                               "Endless",
                               2,
                               {1, 3, 7}}));

// A stored "new" does not count as a run to continue. The menu is opened again for each state
// because the button follows what the store holds at opening.
TEST_F(MenuTest, ContinueShowsExactlyWhenARunIsSaved) {
    for (const char* state : {"new", "continue"}) {
        Saved::Set(Saved::kGameState, state);
        MainMenuManager& menu = OpenMenu();
        EXPECT_EQ(menu.objContinue->activeSelf(), std::string(state) != "new") << state;
    }
}

TEST_F(MenuTest, AnArtifactAlreadyWornHidesItsCellAndComesBackWhenItsSlotEmpties) {
    Saved::Set(Saved::kArtifact, kSome);
    MainMenuManager& menu = OpenMenu();
    menu.ClickNewGame();
    menu.EndlessNewGame();
    // Choosing the hero leads to the artifact panel here because the collection is not empty.
    menu.SelectKnight();
    GameObject* cell = Below(menu.objArtifactPanel, "3/Texture");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->activeSelf());
    menu.Click_n(3);
    // The second press must change nothing; wearing the artifact again would give 3, 3, 0.
    menu.Click_n(3);
    EXPECT_EQ(menu.charArtifact, (std::array<int32_t, 3>{3, 0, 0}));
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_TRUE(menu.textureArtifact[0]->gameObject().activeSelf());
    // Slots are numbered from 1 but the arrays from 0, so slot 1 is textureArtifact[0].
    menu.ClickCharArtifact(1);
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_FALSE(menu.textureArtifact[0]->gameObject().activeSelf());
    EXPECT_FALSE(Below(menu.objArtifactPanel, "2/Texture")->activeSelf()) << "an unowned artifact has no picture";
}

// The back key acts on whatever is open: first it closes the mode panel, then, with only the title
// left, it brings up the exit question. Quitting is requested by AcceptExit alone, not by the key
// or by CancelExit.
TEST_F(MenuTest, TheBackKeyStepsBackAndOnTheTitleAsksToLeaveWhichQuits) {
    MainMenuManager& menu = OpenMenu();
    auto back = [&] {
        input->Queue(InputEvent::Named(InputEvent::Kind::Key, "Escape"));
        Step(2);
    };
    menu.ClickNewGame();
    EXPECT_FALSE(menu.CanUseMenu());
    back();
    EXPECT_FALSE(menu.objModePanel->activeSelf());
    EXPECT_TRUE(menu.CanUseMenu());
    back();
    // Asserted, because the next check is about buttons being blocked by this dialog and would
    // prove nothing without it.
    ASSERT_TRUE(menu.objDialogExit->activeSelf());
    menu.ClickNewGame();
    EXPECT_FALSE(menu.objModePanel->activeSelf()) << "a main button does nothing while a dialog shows";
    menu.CancelExit();
    EXPECT_FALSE(engine.quitRequested());
    back();
    menu.AcceptExit();
    EXPECT_FALSE(menu.objDialogExit->activeSelf());
    EXPECT_TRUE(engine.quitRequested());
}

// The ten-character save is filled up with zeros to twenty. Artifacts 1 and 3 are owned, hence
// "2/20" and two cells in the grid. The second half owns only artifact 11, whose level comes from
// the stored value 3.
TEST_F(MenuTest, ShowsTheHighScoreAndTheCollectionWithLevels) {
    Saved::Set(Saved::kHighScore, 4321);
    Saved::Set(Saved::kArtifact, "1010000000");  // an old save: ten characters
    Saved::Set(Saved::kNecklaceManaLevel, 3);
    MainMenuManager& menu = OpenMenu();
    EXPECT_EQ(menu.artifact, "10100000000000000000");
    EXPECT_EQ(Below(scene().Find("UI Root"), "highscoreLabel")->GetComponent<Label>()->text, "4321");
    EXPECT_EQ(Below(scene().Find("UI Root"), "ArtifactsNum")->GetComponent<Label>()->text, "2/20");
    EXPECT_EQ(menu.gridArtifact->childCount(), 2);
    Saved::Set(Saved::kArtifact, "00000000001000000000");
    // A menu already open keeps the collection it read, so the changed one needs a fresh menu.
    MainMenuManager& again = OpenMenu();
    EXPECT_EQ(again.GetArtifactLevel(11), 3);
    // Artifact 11 is the only one owned, so its cell is the first child of the grid.
    EXPECT_EQ(Below(&again.gridArtifact->GetChild(0).gameObject(), "Label")->GetComponent<Label>()->text, "Lv.3");
}

// A menu opened normally leaves the score of 77 alone. The second scene sets bInit on the
// component that AddComponent returns, so the erase has to come after that point, within the two
// frames stepped.
TEST_F(MenuTest, TheStoreIsErasedOnlyWhenTheSceneSetsInit) {
    Saved::Set(Saved::kHighScore, 77);
    OpenMenu();
    EXPECT_EQ(MainMenuManager::instance->bInit, false);
    EXPECT_EQ(Saved::Get(Saved::kHighScore, 0), 77);
    Scene::Register("InitMenu",
                    [](Scene& s) { s.CreateObject("MainMenuManager").AddComponent<MainMenuManager>().bInit = true; });
    scene().LoadScene("InitMenu");
    Step(2);
    // Reads the default of 0, which shows that the 77 is gone.
    EXPECT_EQ(Saved::Get(Saved::kHighScore, 0), 0);
}

// The background number is padded to three digits, so 9 gives 009 and 10 gives 010. The functions
// are static and need no open menu, hence the plain test without a fixture.
TEST(MainMenuNames, BackgroundAndVersionTexts) {
    EXPECT_EQ(MainMenuManager::BackgroundPath(9), "texture/map_nocolor/menu_background_009");
    EXPECT_EQ(MainMenuManager::BackgroundPath(10), "texture/map_nocolor/menu_background_010");
    EXPECT_EQ(MainMenuManager::VersionText("1.2", 5, true), "Ver 1.2 (5)");
    // A false last argument is marked by an exclamation mark at the end of the same text.
    EXPECT_EQ(MainMenuManager::VersionText("1.2", 5, false), "Ver 1.2 (5)!");
}

// A cloud save asks first; a load reloads the menu, and the menu it reloads into says the load is done.
TEST_F(MenuTest, ACloudSaveAsksFirstAndALoadIsToldAfterTheReload) {
    auto previous = Games::Release();
    Games::Install(MakeLocalGamesService(""));
    Games::Get().Authenticate({});
    Saved::Set(Saved::kPlayTime, 90.5f);
    // A load checks the blob against the shipped tables.
    Resources::SetRoot(WENDELKIN_ASSET_DIR);
    OpenMenu();
    auto click = [&](std::string_view path) {
        Transform* object = scene().Find("UI Root")->transform().Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->gameObject().GetComponent<Button>()->Click();
        Step(2);
    };
    auto showing = [&](std::string_view path) {
        Transform* object = scene().Find("UI Root")->transform().Find(path);
        return object && object->gameObject().activeInHierarchy();
    };
    click("ServiceButtons/Cloud");
    click("CloudPanel/SaveCloud");
    EXPECT_TRUE(showing("saveCloud")) << "the question comes first";
    EXPECT_FALSE(showing("SavedGamesPanel"));
    click("saveCloud/Cancel");
    EXPECT_FALSE(showing("saveCloud"));
    EXPECT_FALSE(showing("SavedGamesPanel")) << "a refused save does nothing";
    click("ServiceButtons/Cloud");
    click("CloudPanel/SaveCloud");
    click("saveCloud/Accept");
    click("SavedGamesPanel/NewButton");
    ASSERT_EQ(Games::Get().SavedGames().size(), 1u);
    EXPECT_EQ(Games::Get().SavedGames().front().playedTimeMs, 90500);

    click("ServiceButtons/Cloud");
    click("CloudPanel/LoadCloud");
    click("SavedGamesPanel/Entry/SelectButton");
    Step(2);
    ASSERT_NE(MainMenuManager::instance, nullptr);
    ASSERT_NE(MainMenuManager::instance->labelMessage, nullptr);
    EXPECT_TRUE(MainMenuManager::instance->labelMessage->gameObject().activeInHierarchy());
    EXPECT_EQ(MainMenuManager::instance->labelMessage->text, CloudManager::LoadStateText(true));
    scene().Clear();
    Games::Install(std::move(previous));
    Resources::SetRoot(".");
}

// Holding an owned artifact in the collection strip, on the equip screen or in a worn slot explains it as the
// run's HUD does, with its level's numbers; letting go hides the text.
TEST_F(MenuTest, HoldingAnArtifactShowsItsTooltipWhereverItIsShown) {
    Saved::Set(Saved::kArtifact, kSome);
    Saved::Set(Saved::kArtifactLevels[0], 5);
    // A picture names its artifact by the texture it shows.
    Resources::SetRoot(WENDELKIN_ASSET_DIR);
    MainMenuManager& menu = OpenMenu();
    auto hold = [&](GameObject* picture) {
        ASSERT_NE(picture, nullptr);
        for (const auto& c : picture->components())
            if (c->WantsPress()) c->OnPress(true);
    };
    auto release = [&](GameObject* picture) {
        for (const auto& c : picture->components())
            if (c->WantsPress()) c->OnPress(false);
    };
    const std::string necklace = TooltipText::Artifact(11, 5);
    ASSERT_NE(Tooltip::instance(), nullptr) << "the menu has the scene's tooltip";
    GameObject* inStrip = Below(&menu.gridArtifact->gameObject(), "11");
    hold(inStrip);
    EXPECT_TRUE(Tooltip::instance()->showing());
    EXPECT_EQ(Tooltip::instance()->label->text, necklace);
    release(inStrip);
    EXPECT_FALSE(Tooltip::instance()->showing());

    menu.ClickNewGame();
    menu.StoryNewGame();
    menu.SelectKnight();
    GameObject* cell = Below(menu.objArtifactPanel, "3/Texture");
    hold(cell);
    EXPECT_EQ(Tooltip::instance()->label->text, TooltipText::Artifact(3, 0));
    release(cell);
    EXPECT_EQ(menu.charArtifact[0], 3) << "letting go of a cell still wears it";
    GameObject* slot = &menu.textureArtifact[0]->gameObject();
    hold(slot);
    EXPECT_TRUE(Tooltip::instance()->showing());
    EXPECT_EQ(Tooltip::instance()->label->text, TooltipText::Artifact(3, 0));
    release(slot);
    EXPECT_FALSE(Tooltip::instance()->showing());
    EXPECT_EQ(menu.charArtifact[0], 0) << "letting go of a worn artifact takes it off";
    Resources::SetRoot(".");
}

// The sign-in notice and the menu's messages stand clear of the service buttons and the title: nothing they
// cover is hidden while they show.
TEST_F(MenuTest, TheNoticesCoverNoneOfTheButtonsOrTheTitle) {
    MainMenuManager& menu = OpenMenu();
    OpenSignInNotice(scene().Find("UI Root")->transform());
    menu.DisplayMessage("Copied to the clipboard: paste it to share.");
    Step(2);
    auto canvasRect = [](const Widget& w) {
        const Affine2 toCanvas = WorldToCanvas(*Camera::ForLayer(w.gameObject().layer)) * w.transform().localToWorld();
        // A text covers what it prints, not its whole box.
        auto* label = dynamic_cast<Label*>(const_cast<Widget*>(&w));
        const Rect r = label ? label->printedRect() : w.localRect();
        const Vector3 a = toCanvas.Apply({r.x0, r.y0, 0}), b = toCanvas.Apply({r.x1, r.y1, 0});
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    auto overlap = [](Rect a, Rect b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; };
    const Transform& ui = scene().Find("UI Root")->transform();
    const Widget* notices[] = {ui.Find("SignInNotice/Plate")->gameObject().GetComponent<Widget>(),
                               ui.Find("Message/labelMessage/Plate")->gameObject().GetComponent<Widget>()};
    std::vector<const Widget*> covered{menu.labelTitle};
    for (const char* button : {"ServiceButtons/Ranking", "ServiceButtons/Achievement", "ServiceButtons/Cloud"})
        covered.push_back(ui.Find(button)->gameObject().GetComponent<Widget>());
    for (const Widget* notice : notices) {
        ASSERT_NE(notice, nullptr);
        for (const Widget* other : covered)
            EXPECT_FALSE(overlap(canvasRect(*notice), canvasRect(*other)))
                << notice->gameObject().name << " over " << other->gameObject().name;
    }
}

}  // namespace
}  // namespace wk::test
