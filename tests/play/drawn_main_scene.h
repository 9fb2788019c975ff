#pragma once
// The real play scene built headless with input, physics, press routing and drawing, as the program runs it.
#include <memory>

#include "app/scenes.h"
#include "platform/backend/headless/headless_screen.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/input/press_router.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_press_source.h"
#include "play/main_scene.h"
#include "play/play_fixture.h"

namespace wk::test {

// Outlives the engine, which draws onto it until the very end.
struct ScreenFirst {
    std::unique_ptr<HeadlessScreen> screen = HeadlessScreen::Create();
};

class DrawnMainSceneTest : public ScreenFirst, public PlayTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen);
        Resources::SetRoot(WENDELKIN_ASSET_DIR);
        input = &engine.AddSystem(std::make_unique<Input>(engine));
        engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
        engine.AddSystem(std::make_unique<PressRouter>(scene())).AddSource(std::make_unique<UiPressSource>());
        render = &engine.AddSystem(std::make_unique<RenderSystem>(*screen));
        TutorialsSeen();
        RegisterPlayScene();
        scene().LoadScene(kMainSceneName);
        Step(2);
        game = GameManager::instance;
        hero = CharacterManager::instance;
        ASSERT_NE(game, nullptr);
        ASSERT_NE(hero, nullptr);
    }
    ~DrawnMainSceneTest() override { Resources::SetRoot("."); }
    // Registers the play scene that SetUp loads; the store may be prepared here too.
    virtual void RegisterPlayScene() { RegisterMainScene(); }

    Input* input = nullptr;
    RenderSystem* render = nullptr;
};

}  // namespace wk::test
