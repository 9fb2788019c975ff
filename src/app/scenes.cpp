#include "app/scenes.h"

#include <string>

#include "frontend/play_scene_fitting.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "play/game_manager.h"
#include "play/main_scene.h"
#include "progression/artifact_builder.h"
#include "progression/shop_builder.h"
#include "services/recording_manager.h"

namespace wk {

void BuildFullMainScene(Scene& scene) {
    // A run can be the process's first scene, with no boot or menu before it to fill the clip table; a later
    // entry only logs that the clips are there.
    if (AudioSystem::Current()) SoundManager::Instance().LoadSounds();
    BuildMainScene(scene);
    GameObject* controller = scene.Find("GameManager");
    auto* game = controller ? controller->GetComponent<GameManager>() : nullptr;
    if (!game) return;
    BuildShop(scene, *game);
    BuildArtifacts(scene, *game);
    // The front end's options panel and weather.
    FitFrontendIntoPlayScene(scene);
    BuildRecordingPanel(scene);
}

void RegisterMainScene() { Scene::Register(std::string(kMainSceneName), BuildFullMainScene); }

}  // namespace wk
