/*
 * Adds the options rows and the weather to a play scene whose objects already exist, finding them
 * by name or path. The options half needs both the window and a GameManager component and leaves
 * its manager in `optionsWindow`. The weather half runs on its own, so either can be missing
 * without stopping the other.
 */
#include "frontend/play_scene_fitting.h"

#include "frontend/option_manager.h"
#include "frontend/option_panel.h"
#include "frontend/weather_particles.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/localize.h"
#include "play/game_manager.h"

namespace wk {
namespace {

// An object by path below any root, active or not.
GameObject* FindBelowRoots(Scene& scene, std::string_view path) {
    for (GameObject* root : scene.Roots()) {
        // The path may name a root itself as well as something beneath one, and the first root
        // that matches wins.
        if (root->name == path) return root;
        if (Transform* t = root->transform().Find(path)) return &t->gameObject();
    }
    return nullptr;
}

void Localise(GameObject* label, std::string_view key) {
    // A label that already has a Localize keeps it with its key. Null is accepted, so callers can
    // hand a failed lookup straight on.
    if (label && !label->GetComponent<Localize>()) label->AddComponent<Localize>(std::string(key));
}

}  // namespace

void FitFrontendIntoPlayScene(Scene& scene) {
    GameObject* window = FindBelowRoots(scene, "OptionWindow");
    GameObject* controller = FindBelowRoots(scene, "GameManager");
    GameManager* game = controller ? controller->GetComponent<GameManager>() : nullptr;
    if (window && game) {
        auto& options = scene.CreateObject("OptionManager").AddComponent<OptionManager>();
        options.objOptionPanel = window;
        BuildOptionRows(window->transform(), options);
        Transform* title = window->transform().Find("Label");
        Localise(title ? &title->gameObject() : nullptr, "OptionTitle");
        Transform* close = window->transform().Find("CloseButton/Label");
        Localise(close ? &close->gameObject() : nullptr, "OptionClose");
        game->optionsWindow = &options;
    } else {
        Log::Warning("play scene: no options window to fit the options into");
    }
    if (GameObject* weather = FindBelowRoots(scene, "WeatherPanel"))
        BuildWeatherParticles(*weather);
    else
        Log::Warning("play scene: no weather panel");
}

}  // namespace wk
