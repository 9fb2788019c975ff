/*
 * Checks the conversion between canvas and world points in both directions, and that the main
 * camera is gone once its object is inactive.
 */
#include "platform/render/camera.h"
#include "core/engine_fixture.h"
#include "platform/core/game_object.h"

namespace wk::test {
using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripAndTheCentreMapsToTheCameraPosition) {
    GameObject& go = scene().CreateObject("Camera");
    go.transform().SetPosition({100, 50, 0});
    Camera& cam = go.AddComponent<Camera>();
    cam.orthographicSize = 320;  // half a world unit per canvas pixel
    EXPECT_EQ(cam.ScreenToWorldPoint({360, 640}), (Vector3{100, 50, 0}));
    // The canvas is 720 by 1280, so its corner lies 360 * 0.5 = 180 left and 640 * 0.5 = 320 up;
    // canvas y grows downwards and world y upwards.
    const Vector3 topLeft = cam.ScreenToWorldPoint({0, 0});
    EXPECT_FLOAT_EQ(topLeft.x, 100 - 180);
    EXPECT_FLOAT_EQ(topLeft.y, 50 + 320);
    const Vector2 back = cam.WorldToScreenPoint({-20, 7, 0});
    const Vector3 again = cam.ScreenToWorldPoint(back);
    EXPECT_FLOAT_EQ(again.x, -20);
    EXPECT_FLOAT_EQ(again.y, 7);
    EXPECT_EQ(Camera::main(), &cam);
    go.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
}  // namespace wk::test
