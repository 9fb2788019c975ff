// A pose drawn over a picture (a walk's bob and lean, a blow's pop) and the white flash: they move and light
// what is drawn, about the picture's lower edge on screen, and never the object, its collider or the scene.
#include <gtest/gtest.h>

#include <vector>

#include "field/stride_bob.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/drawn_pose.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "render/kept_quads.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

constexpr Rect kBody{-0.5f, -0.5f, 0.5f, 0.5f};

// A picture 100 canvas px tall with its centre at (300, 500); canvas y grows downwards.
Affine2 Upright() { return {100, 0, 0, -100, 300, 500, 0}; }
// The same picture turned half a circle with its texture flipped back, as monsters walk towards the hero.
Affine2 HalfTurned() { return {-100, 0, 0, 100, 300, 500, 0}; }

Vector2 At(const Affine2& m, float x, float y) { return m.Apply({x, y, 0}).xy(); }

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST(DrawnPoseTest, LiftsByAShareOfTheHeightAndTurnsAndSquashesAboutTheLowerEdgeOnScreen) {
    DrawnPose still;
    const Affine2 same = still.Apply(Upright(), kBody, Upright());
    ExpectNear(At(same, 0.5f, 0.5f), At(Upright(), 0.5f, 0.5f), "a still pose changes nothing");

    for (const Affine2& base : {Upright(), HalfTurned()}) {
        DrawnPose lifted;
        lifted.lift = 0.1f;
        const Affine2 up = lifted.Apply(base, kBody, base);
        // Up on screen by 10 px whichever way the picture is turned.
        ExpectNear(At(up, 0.3f, -0.2f), At(base, 0.3f, -0.2f) + Vector2{0, -10}, "lifted");

        DrawnPose leaning;
        leaning.lean = 90;
        leaning.scale = {1.2f, 0.8f};
        const Affine2 turned = leaning.Apply(base, kBody, base);
        // The middle of the lower edge on screen (feet at canvas y 550) stays put; the head (80 px up after
        // the squash) swings a quarter turn anticlockwise, to the left.
        ExpectNear(At(turned, 0, base.d > 0 ? 0.5f : -0.5f), {300, 550}, "the feet stay");
        ExpectNear(At(turned, 0, base.d > 0 ? -0.5f : 0.5f), {220, 550}, "the head turns left");
    }
}

TEST(DrawnPoseTest, GearPosedWithItsBodyMovesAsOne) {
    DrawnPose pose;
    pose.lift = 0.05f;
    pose.lean = 12;
    pose.scale = {1.05f, 0.95f};
    // A sword hung on the body's hand: half the body's size, a quarter of it to the right and up.
    const Affine2 swordLocal{0.5f, 0, 0, 0.5f, 0.25f, 0.25f, 0};
    const Affine2 sword = Upright() * swordLocal;
    const Affine2 posedBody = pose.Apply(Upright(), kBody, Upright());
    const Affine2 posedSword = pose.Apply(Upright(), kBody, sword);
    // The sword's tip is where the posed body carries that point.
    ExpectNear(At(posedSword, 0.5f, 0.5f), At(posedBody, 0.5f, 0.5f), "the tip");
    ExpectNear(At(posedSword, -0.5f, -0.5f), At(posedBody, 0, 0), "the grip");
}

class PosedPictureTest : public RenderTest {
protected:
    void SetUp() override {
        auto kept = std::make_unique<KeptScreen>();
        keeper = &kept->drawer;
        UseScreen(std::move(kept));
        assets.WriteSolidPng("texture/body", 4, 4, 0x80C060FF);
        Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
        camera.cullingMask = 1u;
        GameObject& o = scene().CreateObject("Walker");
        picture = &o.AddComponent<SpriteRenderer>();
        picture->texture = Resources::LoadTexture("texture/body");
        picture->size = {100, 100};  // 100 canvas px under the default camera
        stride = &o.AddComponent<StrideBob>();
    }
    // The top edge of the picture on the canvas, from the last frame's first quad.
    float TopY() {
        keeper->quads.clear();
        Step();
        return keeper->quads.empty() ? 0 : std::min(keeper->quads[0].corners[0].y, keeper->quads[0].corners[1].y);
    }
    QuadKeeper* keeper = nullptr;
    SpriteRenderer* picture = nullptr;
    StrideBob* stride = nullptr;
};

TEST_F(PosedPictureTest, AStepRisesAndLandsRockingToAlternateSidesWhileTheObjectStaysPut) {
    picture->gameObject().GetComponent<StrideBob>()->rock = 4.f;  // a walker that rocks
    const float rest = TopY();
    const Vector3 where = picture->transform().localPosition();
    StrideBob::Step(picture->gameObject(), 0.3f);
    const float start = picture->pose.lean;
    Step(9);  // half way through the step
    EXPECT_LT(TopY(), rest) << "the picture is up";
    const float firstSide = picture->pose.lean;
    EXPECT_NE(firstSide, 0.f);
    Step(12);
    EXPECT_NEAR(picture->pose.lift, 0.f, 1e-4f) << "landed at the end of the step";
    StrideBob::Step(picture->gameObject(), 0.3f);
    Step(9);
    EXPECT_LT(picture->pose.lean * firstSide, 0.f) << "the next step rocks the other way";
    EXPECT_EQ(start, 0.f) << "a step starts upright";
    EXPECT_EQ(picture->transform().localPosition(), where) << "drawn only";

    StrideBob::Hold(picture->gameObject());
    EXPECT_TRUE(picture->pose.still());
    StrideBob::Kick(picture->gameObject(), 0.2f, 0.25f);
    EXPECT_LT(TopY(), rest - 12.f) << "a blow pops it up a fifth of its height, settling from the first frame";
    Step(20);
    EXPECT_NEAR(TopY(), rest, 0.01f) << "and it settles";
}

TEST_F(PosedPictureTest, AFlashAddsWhiteLightOverThePictureInUpToTwoLayers) {
    auto added = [&] {
        keeper->quads.clear();
        Step();
        int n = 0;
        for (const Quad& q : keeper->quads) n += q.additive ? 1 : 0;
        return n;
    };
    EXPECT_EQ(added(), 0);
    picture->flash = 0.4f;
    EXPECT_EQ(added(), 1);
    picture->flash = 1.f;
    EXPECT_EQ(added(), 2) << "full white";
    EXPECT_EQ(keeper->quads.size(), 3u) << "the picture itself once, under its light";
    EXPECT_FALSE(keeper->quads[0].additive);
}

}  // namespace
}  // namespace wk::test
