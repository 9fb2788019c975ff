/*
 * Checks that the ground tiles, the background panels and a scrolling texture move only while the
 * road scrolls, and that each wraps correctly. The tests set speeds directly and step whole
 * frames, so the expected positions follow from speed times time.
 */
#include "field/uv_scroll.h"
#include "play/play_fixture.h"

namespace wk::test {
namespace {

class SceneryTest : public PlayTest {
protected:
    void SetUp() override { BuildPlay(); }
    float X(const char* name) { return Find(name)->transform().localPosition().x; }
};

TEST_F(SceneryTest, GroundStandsUntilTheRoadScrollsThenMovesBothTiles) {
    const float before = X("Land1");
    Step(10);
    EXPECT_EQ(X("Land1"), before);
    game->SetScroll(true);
    Step(60);
    EXPECT_NEAR(X("Land1"), before - 1.f, 1e-3f);
    EXPECT_NEAR(X("Land2") - X("Land1"), LandManager::kTileWidth, 1e-2f);
}

// Land1 goes from -1290 to -1590 and is put behind Land2, which itself goes from 5 to -295. The
// new place must be measured from where Land2 ends the frame; its position before the move would
// leave a gap of 300.
TEST_F(SceneryTest, ALongFrameThatCarriesATilePastTheEdgePutsItRightBehindTheOther) {
    auto* land = Find("LandManager")->GetComponent<LandManager>();
    land->Land1->transform().SetLocalPosition({-1290, -200, 3});
    land->Land2->transform().SetLocalPosition({5, -200, 3});
    land->SetSpeed(3000.f);
    game->SetScroll(true);
    engine.Frame(0.1f);  // 300 units in one frame
    EXPECT_NEAR(X("Land2"), 5 - 300, 1e-2f);
    EXPECT_NEAR(X("Land1"), X("Land2") + LandManager::kTileWidth, 1e-2f);
    EXPECT_EQ(land->Land1->transform().localPosition().y, -200);
    EXPECT_EQ(land->Land1->transform().localPosition().z, 3);
}

TEST_F(SceneryTest, BackgroundLeadsWithOnePanelAndStopsInPause) {
    auto* map = Find("MapManager")->GetComponent<MapManager>();
    map->SetSpeed(650.f);
    game->SetScroll(true);
    Step(60);
    EXPECT_NEAR(X("Map1"), -650, 1e-2f);
    EXPECT_NEAR(X("Map2"), X("Map1") + 1300, 1e-2f);
    // In all 121 frames at 650 a second make about 1311 units; one frame fewer would stop right on
    // the border of 1300.
    Step(61);  // Map1 passes -1300 and leapfrogs behind Map2
    EXPECT_NEAR(X("Map1"), X("Map2") + 1300, 1e-2f);
    const float paused = X("Map2");
    game->ActivePause();
    Time::SetTimeScale(1);  // frames with time passing, yet the state still says pause
    Step(10);
    EXPECT_EQ(X("Map2"), paused);
}

TEST_F(SceneryTest, TextureOffsetWrapsToZeroPastOneAndNeverWrapsLeftwards) {
    GameObject& surface = scene().CreateObject("Surface");
    auto& scroll = surface.AddComponent<UVScroll>();
    scroll.road = game;
    game->SetScroll(true);
    scroll.uvAnimationRate = {0.5f, 0.25f};
    // After 121 frames x has reached about 1.008 and wrapped, while y, at half the rate, stands at
    // about 0.504.
    Step(121);
    EXPECT_LT(scroll.uvOffset.x, 0.1f);
    EXPECT_GT(scroll.uvOffset.y, 0.5f);
    EXPECT_EQ(View::GetTextureOffset(&surface), scroll.uvOffset);
    scroll.uvAnimationRate = {-1.f, 0.f};
    // Two seconds at -1 take x to about -2. Wrapping at -1 would keep it above the limit checked
    // next.
    Step(120);
    EXPECT_LT(scroll.uvOffset.x, -1.5f);
    EXPECT_EQ(scroll.distance, 0.f);  // a surface with no width moves no distance per frame
    game->SetScroll(false);
    const Vector2 stopped = scroll.uvOffset;
    Step(5);
    EXPECT_EQ(scroll.uvOffset, stopped);
}

}  // namespace
}  // namespace wk::test
