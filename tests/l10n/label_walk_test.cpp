// Every label of every screen, in each of the thirteen languages and at the built and the largest text size: no
// key, no missing glyph, nothing that spills out of its box or off the screen. A screen that lands is walked by
// adding one line to kStops.
#include "l10n/label_walk.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>
#include <functional>
#include <set>
#include <tuple>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "data/table_loaders.h"
#include "field/comfort.h"
#include "frontend/boot_scene.h"
#include "frontend/main_menu_manager.h"
#include "frontend/menu_scene.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/language_choice.h"
#include "platform/ui/localization.h"
#include "platform/ui/tooltip.h"
#include "play/drawn_main_scene.h"
#include "progression/equipment_slots.h"
#include "progression/shop_manager.h"
#include "progression/tooltip_texts.h"
#include "services/achievements_screen.h"
#include "services/leaderboards_screen.h"
#include "services/recording_manager.h"
#include "services/saved_game_picker.h"
#include "services/service_ui_kit.h"
#include "services/sign_in_notice.h"

namespace wk::test {
namespace {

// The instance belongs to a loaded play scene, so call this only from a stop's `open` or later,
// not while the stop table is being built.
GameManager& Game() { return *GameManager::instance; }
MainMenuManager& Menu() { return *MainMenuManager::instance; }

// Opens the shop on one of its tabs.
std::function<void(const std::string&)> ShopTab(void (ShopManager::*click)()) {
    // Only the member pointer is captured. The shop manager is looked up when the function runs,
    // after OpenShop, because the table of stops is built once and outlives every scene it is used
    // on.
    return [click](const std::string&) {
        Game().OpenShop();
        (ShopManager::instance->*click)();
    };
}

// A failed ASSERT returns from this helper only; the walk itself goes on and the test is marked as
// failed.
void Show(GameObject* panel) {
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
}

// Shows the tutorial panel of this name and hides the others, so each is walked on its own.
void ShowTutorial(const std::string& name) {
    GameManager& g = Game();
    for (GameObject* panel : {g.objTutorial, g.objTipPotion, g.objTipAir, g.objTipChest, g.objTipDeco, g.objTipShop,
                              g.objViral1, g.objViral2, g.objViral3, g.objBuyPotion, g.objCharacterUp, g.objItemUp,
                              g.objTipAbility, g.objTipAngel, g.objTipTooltip}) {
        ASSERT_NE(panel, nullptr);
        panel->SetActive(panel->name == name);
    }
}

// Counts from 1 and includes the last number: ("Dialogue", 31) gives Dialogue1 to Dialogue31.
std::vector<std::string> Numbered(std::string_view stem, int count) {
    std::vector<std::string> keys;
    for (int n = 1; n <= count; ++n) keys.push_back(fmt::format("{}{}", stem, n));
    return keys;
}

// The ids of every row of a shipped table, as walk keys.
template <typename Load>
std::vector<std::string> RowIds(const std::string& table, Load load) {
    // The ids become strings because a stop's keys are strings; ShowWorn turns them back into
    // numbers.
    std::vector<std::string> ids;
    auto rows = load(std::string_view(ReadShipped("assets/data/" + table)), std::string_view(table));
    if (rows.Ok())
        for (const auto& row : rows.Value()) ids.push_back(std::to_string(row.id));
    return ids;
}

// The shop's item panel with this item worn in its slot, so both name labels show the longest names too.
void ShowWorn(const std::string& id) {
    // The shop is opened for the first item only. Later keys of the same stop find the game
    // already in the SHOP state and just change the item.
    if (Game().gameState != GameState::SHOP) ShopTab (&ShopManager::ClickItemTab)(id);
    const ITEM item = Game().FindItem(std::stoi(id));
    const EquipmentSlot* slot = EquipmentSlots::ByType(item.type);
    ASSERT_NE(slot, nullptr) << id;
    // The item goes into its slot before the panel is refreshed, so the refresh already finds it
    // worn.
    CharacterManager::instance->SetSlotID(slot->slot, item.id);
    ShopManager::instance->SelectedItemUpdate(slot->name);
}

// One screen to walk: a scene as it starts, then `open` once, or once per key with the key. `mode` is the
// saved game mode the scene starts in ("" Story).
struct Stop {
    // Names the stop in failure messages and in the picture's file name.
    std::string_view name;
    std::string_view scene;
    // When empty, the stop is still walked, in a single pass.
    std::vector<std::string> keys;
    // Null means the scene is walked just as it loads.
    std::function<void(const std::string& key)> open;
    std::string_view mode = "";
};

const std::vector<Stop>& Stops() {
    static const std::vector<Stop> stops = {
        {"boot", kBootSceneName, {}, nullptr},
        {"menu", kMenuSceneName, {}, nullptr},
        {"menu-new-game", kMenuSceneName, {}, [](const std::string&) { Show(Menu().objDialogNew); }},
        {"menu-mode", kMenuSceneName, {}, [](const std::string&) { Show(Menu().objModePanel); }},
        {"menu-character", kMenuSceneName, {}, [](const std::string&) { Show(Menu().objCharacterPanel); }},
        {"menu-artifacts", kMenuSceneName, {}, [](const std::string&) { Show(Menu().objArtifactPanel); }},
        {"menu-credits", kMenuSceneName, {}, [](const std::string&) { Show(Menu().objCredit); }},
        {"menu-options", kMenuSceneName, {}, [](const std::string&) { Menu().OpenOption(); }},
        {"menu-exit", kMenuSceneName, {}, [](const std::string&) { Show(Menu().objDialogExit); }},
        {"menu-cloud", kMenuSceneName, {}, [](const std::string&) { Show(Menu().objCloudPanel); }},
        {"menu-save-cloud", kMenuSceneName, {}, [](const std::string&) { Show(Menu().objDialogSaveCloud); }},
        {"menu-messages",
         kMenuSceneName,
         {"MenuShareCopied", "MenuShareReady", "CloudSaveCompleted", "CloudSaveFailed", "CloudLoadCompleted",
          "CloudLoadFailed"},
         [](const std::string& key) { Menu().DisplayMessage(Localization::Get(key)); }},
        {"menu-no-opener",
         kMenuSceneName,
         {},
         [](const std::string&) {
             Menu().DisplayMessage(Localization::Get("NoWebOpener") + "\nhttps://forum.wendelkin.game");
         }},
        {"menu-artifact-tooltips", kMenuSceneName, Numbered("", 20),
         [](const std::string& n) { Tooltip::Show(TooltipText::Artifact(std::stoi(n), 10)); }},
        {"sign-in",
         kMenuSceneName,
         {},
         [](const std::string&) { OpenSignInNotice(ServiceUi::RootOf(Menu().gameObject().scene())); }},
        {"leaderboards", kMenuSceneName, {}, [](const std::string&) { OpenLeaderboards(Menu().gameObject().scene()); }},
        {"achievements", kMenuSceneName, {}, [](const std::string&) { OpenAchievements(Menu().gameObject().scene()); }},
        {"saved-games",
         kMenuSceneName,
         {},
         [](const std::string&) {
             SavedGameEntry entry;
             entry.name = "walk";
             entry.description = ServiceUi::Localized("CloudSavedGameAt", {"2027-01-03 17:40"});
             OpenSavedGamePicker(Menu().gameObject().scene(), Games::Get(),
                                 {Localization::Get("CloudSelectToLoad"), 1, true, true}, {entry}, {});
         }},
        {"delete-saved-game",
         kMenuSceneName,
         {},
         [](const std::string&) {
             ServiceUi::OpenQuestion(Menu().gameObject().scene(), "DeleteSavedGameQuestion",
                                     ServiceUi::Localized("ServiceDeleteAsk"), "ServiceDelete", {});
         }},
        {"play", kMainSceneName, {}, nullptr},
        {"endless", kMainSceneName, {}, nullptr, GameManager::kEndlessMode},
        {"boss-warning", kMainSceneName, {}, [](const std::string&) { Show(Game().objWarning); }},
        {"pause", kMainSceneName, {}, [](const std::string&) { Game().ActivePause(); }},
        {"options", kMainSceneName, {}, [](const std::string&) { Game().OpenOption(); }},
        {"shop", kMainSceneName, {}, [](const std::string&) { Game().OpenShop(); }},
        {"shop-items", kMainSceneName, {}, ShopTab(&ShopManager::ClickItemTab)},
        {"shop-potions", kMainSceneName, {}, ShopTab(&ShopManager::ClickPotionTab)},
        {"shop-monsters", kMainSceneName, {}, ShopTab(&ShopManager::ClickMonsterTab)},
        {"shop-endless", kMainSceneName, {}, ShopTab(&ShopManager::ClickCharTab), GameManager::kEndlessMode},
        {"shop-endless-items", kMainSceneName, {}, ShopTab(&ShopManager::ClickItemTab), GameManager::kEndlessMode},
        {"shop-item-names", kMainSceneName, RowIds("item.csv", [](auto... a) { return LoadItemData(a...); }), ShowWorn,
         GameManager::kEndlessMode},
        {"monster-tooltips", kMainSceneName, RowIds("monster.csv", [](auto... a) { return LoadMonsterData(a...); }),
         [](const std::string& id) { Tooltip::Show(TooltipText::Monster(Game().monsterArray, id)); }},
        {"go-to-menu", kMainSceneName, {}, [](const std::string&) { Show(Game().objGotoMenu); }},
        // The recording panel's question, then the label a replay shows.
        {"record",
         kMainSceneName,
         {"confirm", "replay-label"},
         [](const std::string& key) {
             if (key == "confirm") {
                 BuildRecordingPanel(Engine::Current()->scene());
                 Show(RecordingManager::instance->objConfirm);
             } else {
                 RecordingManager::instance->replayLabel->SetEnabled(true);
             }
         }},
        {"game-over", kMainSceneName, {}, [](const std::string&) { Game().GameOverSetData(); }},
        {"break-time", kMainSceneName, {}, [](const std::string&) { Show(Game().objBreaktime); }},
        {"ending-good",
         kMainSceneName,
         {},
         [](const std::string&) {
             Show(Game().objEnding);
             Show(Game().objRealEnding);
         }},
        {"ending-bad",
         kMainSceneName,
         {},
         [](const std::string&) {
             Show(Game().objEnding);
             Show(Game().objBadEnding);
         }},
        {"result",
         kMainSceneName,
         {},
         [](const std::string&) {
             Game().UpdateResult();
             Show(Game().objResult);
         }},
        {"credits", kMainSceneName, {}, [](const std::string&) { Show(Game().objCredit); }},
        {"messages",
         kMainSceneName,
         {"NoGold", "NoGem", "NoKey", "FullHP", "FullMP", "NoEnemy", "Locked", "CompleteAdd", "NoMoreItem",
          "LunarEventReward", "End1", "End2", "GetArtifact", "UpgradeArtifactMsg", "NoMoreUpgradeArtifact",
          "NoWebOpener"},
         [](const std::string& key) { Game().DisplayError(Localization::Get(key), 1.f); }},
        {"tutorials",
         kMainSceneName,
         {"TutorialStart", "TipPotion", "TipAir", "TipChest", "TipDeco", "TipShop", "Viral1", "Viral2", "Viral3",
          "BuyPotion", "CharacterUp", "ItemUp", "TipAbility", "TipAngel", "TipTooltip"},
         [](const std::string& key) { ShowTutorial(key); }},
        {"speech", kMainSceneName, Numbered("Dialogue", 31),
         [](const std::string& key) {
             GameObject* bubble = CharacterManager::instance->objCharacterDialogue;
             Show(bubble);
             bubble->transform().Find("text")->gameObject().GetComponent<Label>()->text = Localization::Get(key);
         }},
    };
    return stops;
}

class LabelWalkTest : public DrawnMainSceneTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        DrawnMainSceneTest::SetUp();
        ASSERT_TRUE(Localization::LoadFromAssets());
        RegisterBootScene();
        RegisterMenuScene();
        Device::SetLanguageOverride(Language::SystemNameOf(GetParam()));
        Saved::Set(Saved::kOptionTextSize, TextSize());
    }
    ~LabelWalkTest() override {
        Label::SetTextScale(1.f);
        Device::SetLanguageOverride("");
        Fonts::SetCurrent(nullptr);
        Localization::Clear();
    }

    // The saved text size the scenes are built at, in percent.
    virtual int32_t TextSize() const { return Comfort::kTextSizes.front(); }

    // Faults of the stop, each once; pictures of it go to $WENDELKIN_WALK_SHOTS when that names a folder.
    std::set<std::tuple<std::string, std::string, std::string>> Walk(const Stop& stop) {
        Saved::Set(Saved::kGameMode, std::string(stop.mode));
        scene().LoadScene(stop.scene);
        Step(2);
        EXPECT_FLOAT_EQ(Label::TextScale(), static_cast<float>(TextSize()) / 100.f) << stop.name;
        std::set<std::tuple<std::string, std::string, std::string>> faults;
        const std::vector<std::string> once{""};
        for (const std::string& key : stop.keys.empty() ? once : stop.keys) {
            if (stop.open) stop.open(key);
            Step(2);
            for (const LabelFault& f : WalkLabels(scene())) faults.insert({f.path, f.text, f.problem});
        }
        if (const char* folder = std::getenv("WENDELKIN_WALK_SHOTS"))
            screen->CaptureScreenPng(fmt::format("{}/{}-{}-{}.png", folder, GetParam(), TextSize(), stop.name));
        return faults;
    }

    void ExpectEveryStopReads() {
        for (const Stop& stop : Stops()) {
            std::vector<LabelFault> faults;
            for (const auto& [path, text, problem] : Walk(stop)) faults.push_back({path, text, problem});
            EXPECT_EQ(Localization::language(), GetParam()) << stop.name;
            EXPECT_TRUE(faults.empty()) << stop.name << ":\n" << Describe(faults);
        }
    }
};

// The same walk with the largest text size the options offer chosen.
class LargeTextLabelWalkTest : public LabelWalkTest {
protected:
    int32_t TextSize() const override { return Comfort::kTextSizes.back(); }
};

TEST_P(LabelWalkTest, EveryLabelOfEveryScreenReadsInTheLanguage) { ExpectEveryStopReads(); }

TEST_P(LargeTextLabelWalkTest, EveryLabelOfEveryScreenFitsAtTheLargestTextSize) { ExpectEveryStopReads(); }

INSTANTIATE_TEST_SUITE_P(Languages, LabelWalkTest, ::testing::ValuesIn(Localization::kLanguages),
                         [](const auto& language) { return std::string(language.param); });
INSTANTIATE_TEST_SUITE_P(Languages, LargeTextLabelWalkTest, ::testing::ValuesIn(Localization::kLanguages),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace wk::test
