#include "frontend/menu_services.h"

#include "frontend/main_menu_manager.h"
#include "frontend/menu_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "services/cloud_manager.h"
#include "services/social_manager.h"

namespace wk {

namespace {
constexpr float kRowY = 590, kRowStep = 104, kRowRightX = 300, kButton = 84;
constexpr Vector2 kPanelFrame{580, 460};
constexpr Vector2 kPanelButton{380, 100};
}  // namespace

void BuildMenuServices(Transform& ui, MainMenuManager& m, int panelDepth, int dialogDepth) {
    GameObject& row = Ui::CreateObject(ui, "ServiceButtons");
    Transform& r = row.transform();
    MenuKit::RoundButton(r, "Ranking", {kRowRightX - 2 * kRowStep, kRowY}, "gold", kButton, "trophy", "",
                         [&m] { SocialManager::Instance().ClickRanking(m.gameMode); });
    MenuKit::RoundButton(r, "Achievement", {kRowRightX - kRowStep, kRowY}, "violet", kButton, "medal", "",
                         [] { SocialManager::Instance().ShowAchievementsUI(); });
    MenuKit::RoundButton(r, "Cloud", {kRowRightX, kRowY}, "blue", kButton, "cloud", "",
                         [&m] { Show(m.objCloudPanel, true); });

    GameObject& panel = MenuKit::Panel(ui, "CloudPanel", panelDepth, kPanelFrame, "Cloud");
    Transform& p = panel.transform();
    // A save replaces the copy in the cloud: it asks first.
    MenuKit::PillButton(p, "SaveCloud", {0, 80}, "green", MenuKit::Size::Medium, kPanelButton, "SaveCloud", [&m] {
        Show(m.objCloudPanel, false);
        Show(m.objDialogSaveCloud, true);
    });
    MenuKit::PillButton(p, "LoadCloud", {0, -40}, "gold", MenuKit::Size::Medium, kPanelButton, "LoadCloud", [&m] {
        Show(m.objCloudPanel, false);
        CloudManager::Instance().LoadFromCloud(false);
    });
    MenuKit::PillButton(p, "CloseCloud", {0, -160}, "red", MenuKit::Size::Medium, kPanelButton, "ServiceClose",
                        [&m] { Show(m.objCloudPanel, false); });
    panel.SetActive(false);
    m.objCloudPanel = &panel;
    m.objDialogSaveCloud = &MenuKit::Dialog(
        ui, "saveCloud", dialogDepth, "SaveCloudAsk",
        [&m] {
            Show(m.objDialogSaveCloud, false);
            CloudManager::Instance().SaveToCloud();
        },
        [&m] { Show(m.objDialogSaveCloud, false); });

    // What the cloud did is told on the menu's message line (the menu of the moment: the cloud outlives
    // scenes); a load starts the menu again from the loaded save, and the menu it starts tells of it.
    CloudManager& cloud = CloudManager::Instance();
    cloud.onCloudSaveState = [](bool ok) {
        if (MainMenuManager* menu = MainMenuManager::instance) menu->DisplayMessage(CloudManager::SaveStateText(ok));
    };
    cloud.onCloudLoadState = [](bool ok) {
        MainMenuManager* menu = MainMenuManager::instance;
        if (!menu) return;
        if (!ok) return menu->DisplayMessage(CloudManager::LoadStateText(false));
        MainMenuManager::messageAfterReload = CloudManager::LoadStateText(true);
        menu->gameObject().scene().LoadScene("MenuScene");
    };
}

}  // namespace wk
