/*
 * Builds a menu-like screen whose four buttons call SocialManager and CloudManager, and shows the
 * outcome of cloud saves and loads on a plate that hides itself. CloudManager reports back through
 * two handlers set at the end of Build. A successful load reloads this scene, so its message is
 * parked in a static string that the next Build shows and clears.
 */
#include "app/service_screens_scene.h"

#include <string>
#include <utility>

#include "data/saved_state_catalogue.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "services/cloud_manager.h"
#include "services/service_ui_kit.h"
#include "services/social_manager.h"

namespace wk {
namespace {
constexpr Color kBackdrop{0.13f, 0.09f, 0.15f, 1.f};
constexpr float kMessageSeconds = 1.5f;

// A load reloads the scene, as the menu does: its outcome is shown again by the fresh scene.
std::string& MessageAfterReload() {
    // Static so that it outlives the scene being replaced; empty means no message is waiting.
    static std::string text;
    return text;
}

// Shows the cloud outcome for a moment, as the menu's message label does.
class CloudMessage final : public ComponentT<CloudMessage> {
public:
    Label* label = nullptr;
    float secondsLeft = 0;
    // `label` must be set before the first call. Calling again while a message is up replaces the
    // text and restarts the 1.5 seconds.
    void Show(const std::string& text) {
        label->text = text;
        secondsLeft = kMessageSeconds;
        gameObject().SetActive(true);
    }
    void Update() override {
        // Unscaled time lets the message go away even while the game time is stopped.
        if ((secondsLeft -= Time::unscaledDeltaTime()) <= 0) gameObject().SetActive(false);
    }
};

// Looks the plate up by name on each call instead of keeping a pointer; in a scene without it the
// text is dropped. "Message" must match the name given in Build.
void ShowMessage(const std::string& text) {
    GameObject* root = CurrentScene().Find("UI Root");
    Transform* message = root ? root->transform().Find("Message") : nullptr;
    if (auto* shown = message ? message->gameObject().GetComponent<CloudMessage>() : nullptr) shown->Show(text);
}

void Build(Scene& s) {
    // Played alone, the scene takes the device's language as the boot scene would.
    Localization::SetLanguage(Device::SystemLanguage());
    GameObject& cameraObject = s.CreateObject("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.clearBackground = true;
    camera.backgroundColor = kBackdrop;
    camera.cullingMask = 1u;
    GameObject& picture = s.CreateObject("Background");
    auto& background = picture.AddComponent<SpriteRenderer>();
    background.texture = Resources::LoadTexture("texture/map_nocolor/menu_background_001");
    background.size = {camera.orthographicSize * 2 * Camera::kCanvasWidth / Camera::kCanvasHeight,
                       camera.orthographicSize * 2};

    Transform& ui = ServiceUi::RootOf(s);
    ServiceUi::Text(ui, "Title", {0, 420}, "Wendelkin", 72, ServiceUi::kGoldText);
    GameObject& message = ServiceUi::Plate(ui, "Message", {0, 260}, {560, 90}).gameObject();
    message.AddComponent<CloudMessage>().label =
        &ServiceUi::Text(message.transform(), "Label", {}, "", 30, Color::white(), false, 500);
    // Hidden before the waiting message is looked at: Show switches the plate on again, and the
    // reverse order would hide it.
    message.SetActive(false);
    if (!MessageAfterReload().empty())
        message.GetComponent<CloudMessage>()->Show(std::exchange(MessageAfterReload(), {}));

    ServiceUi::PillButton(ui, "Ranking", {-125, 80}, "gold", false, "ServiceRanking",
                          [] { SocialManager::Instance().ClickRanking(Saved::Get(Saved::kGameMode)); });
    ServiceUi::PillButton(ui, "Achievement", {125, 80}, "violet", false, "ServiceAchievements",
                          [] { SocialManager::Instance().ShowAchievementsUI(); });
    ServiceUi::PillButton(ui, "Save", {-125, -40}, "blue", false, "CloudSave",
                          [] { CloudManager::Instance().SaveToCloud(); });
    ServiceUi::PillButton(ui, "Load", {125, -40}, "green", false, "CloudLoad",
                          [] { CloudManager::Instance().LoadFromCloud(false); });

    // The outcomes find the scene's message when they come, so they never reach a scene that has gone.
    CloudManager& cloud = CloudManager::Instance();
    // Assigned, not appended, so building the scene again replaces the handlers of the previous
    // build.
    cloud.onCloudSaveState = [](bool ok) { ShowMessage(CloudManager::SaveStateText(ok)); };
    cloud.onCloudLoadState = [](bool ok) {
        ShowMessage(CloudManager::LoadStateText(ok));
        if (!ok) return;
        // Set before LoadScene so that the text is there whenever the new Build runs. A failed
        // load returns above and leaves the scene as it is.
        MessageAfterReload() = CloudManager::LoadStateText(ok);
        CurrentScene().LoadScene(kServiceScreensSceneName);
    };
}
}  // namespace

void RegisterServiceScreensScene() { Scene::Register(std::string(kServiceScreensSceneName), Build); }

}  // namespace wk
