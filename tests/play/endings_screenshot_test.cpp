// Draws the road's rewards and interruptions in the real play scene headless, for eyes: a chain of three
// decorations broken by taps beside an opened chest, the break-time panel at a bonfire, and the hero's fall
// into the game-over panel. The pictures go to a folder of the test's own, removed after it; set
// WENDELKIN_ENDINGS_SHOTS=DIR to keep them in DIR.
#include <cstdlib>
#include <filesystem>

#include "field/deco_manager.h"
#include "field/treasure_manager.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "play/drawn_main_scene.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

class EndingsScreenshotTest : public DrawnMainSceneTest {
protected:
    std::filesystem::path Shot(const char* name) {
        const char* kept = std::getenv("WENDELKIN_ENDINGS_SHOTS");
        const std::filesystem::path dir = kept ? std::filesystem::path(kept) : shots.Path();
        std::filesystem::create_directories(dir);
        return dir / name;
    }
    TempFolder shots;
    void Tap(const GameObject& o) {
        input->Queue(
            InputEvent::At(InputEvent::Kind::Tap, Camera::main()->WorldToScreenPoint(o.transform().position())));
        Step(1);
    }
    GameObject& Put(GameObjectPool& pool, float x, float z) {
        GameObject* o = pool.pop();
        o->transform().SetLocalPosition({x, -155, z});
        o->transform().SetLocalScale(GameManager::ObjectSize);
        o->SetActive(true);
        return *o;
    }
};

TEST_F(EndingsScreenshotTest, APotChainBesideAnOpenedChestThenBreakTimeThenAFall) {
    TutorialsSeen();
    hero->SetKey(1);
    GameObject& chest = Put(*game->treasurePool, 420, 0);
    chest.GetComponent<TreasureManager>()->SetIsOpend(false);
    GameObject* decos[3];
    for (int i = 0; i < 3; ++i) {
        decos[i] = &Put(*game->decoPool, 60.f + 110.f * static_cast<float>(i), -1);
        decos[i]->GetComponent<DecoManager>()->DisableEnter();
    }
    Step(30);
    for (GameObject* d : decos) {
        Tap(*d);
        Step(5);
    }
    Tap(chest);
    Step(4);
    EXPECT_TRUE(chest.GetComponent<TreasureManager>()->IsOpend());
    EXPECT_EQ(hero->GetKey(), 0);
    EXPECT_EQ(game->countDecoDrop, 3) << "the three breaks made one chain";
    const auto chain = Shot("pot_chain_and_chest.png");
    EXPECT_TRUE(screen->CaptureScreenPng(chain.string()));

    game->ActiveBreakTime();
    Step(60);
    const auto rest = Shot("break_time.png");
    EXPECT_TRUE(screen->CaptureScreenPng(rest.string()));
    game->Keepon();

    hero->Hitted(1000000);
    Step(20);
    const auto falling = Shot("falling.png");
    EXPECT_TRUE(screen->CaptureScreenPng(falling.string()));
    Step(120);
    const auto over = Shot("game_over.png");
    EXPECT_TRUE(screen->CaptureScreenPng(over.string()));
    Log::Info("endings screenshots in {}", chain.parent_path().string());
}

}  // namespace
}  // namespace wk::test
