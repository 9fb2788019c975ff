// What the render system asks the renderer to draw: counts, missing textures, cameras and layers, order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_quad.h"
#include "platform/render/render_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "render/kept_quads.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

// The helpers hand back references to live components, so a test can go on changing depth, fill or
// position after creation. Objects are created in call order, which also serves as the last
// tie-breaker when sprites are sorted.
class RenderSystemTest : public RenderTest {
protected:
    // Bit n of the mask admits layer n: 1u shows layer 0 alone, and 1u << 5 shows layer 5 alone.
    Camera& AddCamera(const char* name, float depth, unsigned mask) {
        Camera& c = scene().CreateObject(name).AddComponent<Camera>();
        c.depth = depth;
        c.cullingMask = mask;
        return c;
    }
    // A path with no file leaves the texture null, yet the sprite still takes part in drawing; the
    // missing-texture counts rely on that.
    SpriteRenderer& AddSprite(const char* name, const char* texturePath, int layer = 0) {
        GameObject& o = scene().CreateObject(name);
        o.layer = layer;
        SpriteRenderer& s = o.AddComponent<SpriteRenderer>();
        s.texture = Resources::LoadTexture(texturePath);
        s.size = {10, 10};
        return s;
    }
};

TEST_F(RenderSystemTest, NullRendererCountsDrawsAndMissingTextures) {
    UseScreen(std::make_unique<NullScreen>());
    assets.WriteSolidPng("texture/a", 4, 4, 0xFF0000FF);
    AddCamera("Camera", 0, 1u);
    AddSprite("A", "texture/a");
    AddSprite("B", "texture/a");
    AddSprite("Missing", "texture/nothing_here");
    AddSprite("OtherLayer", "texture/a", 3);
    AddSprite("Hidden", "texture/a").gameObject().SetActive(false);
    Step();
    // A, B and Missing make three. OtherLayer sits on layer 3, outside the camera's mask, and
    // Hidden's object is inactive.
    EXPECT_EQ(renderer().frameStats().draws, 3);
    EXPECT_EQ(renderer().frameStats().missingTextureDraws, 1);
    Step(2);
    EXPECT_EQ(renderer().frameStats().draws, 3) << "frame counters restart each frame";
    // Totals run on across frames: one missing draw from the first step plus two from Step(2)
    // gives 3.
    EXPECT_EQ(renderer().totalStats().missingTextureDraws, 3);
}

TEST_F(RenderSystemTest, DrawsByCameraDepthThenDepthThenFartherZThenCreation) {
    auto screen = std::make_unique<KeptScreen>();
    QuadKeeper& kept = screen->drawer;
    UseScreen(std::move(screen));
    for (const char* n : {"ui", "back", "mid", "front", "late", "near", "far"})
        assets.WriteSolidPng(n, 2, 2, 0xFFFFFFFF);
    AddCamera("UICamera", 10, 1u << 5);
    AddCamera("World", 0, 1u);
    AddSprite("Ui", "ui", 5);
    AddSprite("Front", "front").depth = 5;
    AddSprite("Back", "back").depth = -5;
    SpriteRenderer& farther = AddSprite("Far", "far");
    farther.transform().SetLocalPosition({0, 0, 10});
    AddSprite("Mid", "mid");
    AddSprite("Late", "late");
    SpriteRenderer& nearer = AddSprite("Near", "near");
    nearer.transform().SetLocalPosition({0, 0, -10});
    // A render group lifts its whole subtree above depth 5 outside it.
    GameObject& group = scene().CreateObject("Group");
    group.AddComponent<RenderGroup>().depth = 1;
    AddSprite("Grouped", "mid").transform().SetParent(&group.transform(), false);
    Step();
    EXPECT_EQ(kept.TextureNames(),
              (std::vector<std::string>{"back", "far", "mid", "late", "near", "front", "mid", "ui"}));
}

TEST_F(RenderSystemTest, ScrolledQuadDrawsTwoPiecesAndFillHidesAnEmptyBar) {
    UseScreen(std::make_unique<NullScreen>());
    assets.WriteSolidPng("texture/sky", 8, 8, 0x3366FFFF);
    AddCamera("Camera", 0, 1u);
    MeshQuad& quad = scene().CreateObject("Sky").AddComponent<MeshQuad>();
    quad.material().mainTexture = Resources::LoadTexture("texture/sky");
    Step();
    EXPECT_EQ(renderer().frameStats().draws, 1);
    // The quad now shows u from 0.25 to 1.25, which crosses the picture's edge, so it splits into
    // 0.25 to 1 and 0 to 0.25.
    quad.material().SetTextureOffset("_MainTex", {0.25f, 0});
    Step();
    EXPECT_EQ(renderer().frameStats().draws, 2);
    // An empty bar adds no draw, so the count stays at the sky's two pieces.
    AddSprite("Bar", "texture/sky").fillAmount = 0;
    Step();
    EXPECT_EQ(renderer().frameStats().draws, 2);
}

}  // namespace
}  // namespace wk::test
