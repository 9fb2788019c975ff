/*
 * Lays out a screen with the fault's message and a component that waits for the user to leave.
 * Build runs when the scene is made, so registration has to come before the scene is asked for by
 * name. The message is read at that moment and must be set by then.
 */
#include "platform/backend/fatal_error_scene.h"

#include "platform/core/engine.h"
#include "platform/core/fatal_error.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"

namespace wk {
namespace {
// Any tap or the back key closes the program.
class FatalErrorScreen final : public ComponentT<FatalErrorScreen> {
public:
    void Update() override {
        // Only a touch in its Began phase counts, so a finger already held down when the screen
        // appears does not close it.
        const bool tapped = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
        if ((tapped || Input::backKeyDown()) && Engine::Current()) Engine::Current()->RequestQuit();
    }
};

void Build(Scene& scene) {
    Transform& ui = Ui::CreateRoot(scene);
    if (Camera* camera = ui.gameObject().GetComponentInChildren<Camera>()) {
        camera->clearBackground = true;
        camera->backgroundColor = {0.12f, 0.08f, 0.1f, 1};
    }
    Ui::MakeLabel(ui, "Title", {0, 200}, "The game cannot start", 44, {1, 0.75f, 0.4f, 1});
    Label& message = Ui::MakeLabel(ui, "Message", {0, 60}, FatalError::Message(), 26, Color::white());
    message.overflow = Label::Overflow::ResizeHeight;
    message.width = 640;
    Ui::MakeLabel(ui, "Hint", {0, -200}, "Please reinstall the game. Tap to close.", 26, {0.8f, 0.8f, 0.85f, 1});
    scene.CreateObject("FatalErrorScreen").AddComponent<FatalErrorScreen>();
}
}  // namespace

void RegisterFatalErrorScene() { Scene::Register(kFatalErrorScene, Build); }

}  // namespace wk
