#pragma once
// The UI as a whole: its layer and camera, which widget a press lands on, and screen-change notices.
#include "platform/core/math.h"

namespace wk {

class Camera;
class GameObject;
class Scene;
class Transform;

namespace UiRoot {
// The layer UI objects live on; the UI camera sees only this layer.
inline constexpr int kLayer = 5;
// The UI camera draws after (on top of) world cameras of lower depth.
inline constexpr float kCameraDepth = 10.f;

// Creates "UICamera": an orthographic camera over the canvas, one unit a pixel, origin at the centre.
Camera& CreateCamera(Scene& scene, Transform* parent = nullptr);

// The object of the topmost widget (by draw order) under a canvas point that takes presses, trying cameras
// from the highest depth down; nullptr when no widget is hit, so the press may go to the world.
GameObject* HitTest(Vector2 canvasPoint);
// The canvas point of the last hit test (where the finger went down), for tooltips.
Vector2 lastPressPoint();

// The window changed size or mode: anchors re-apply themselves.
void NotifyScreenChanged();
// Counts screen changes, so anchors can tell when to re-apply.
int screenGeneration();
}  // namespace UiRoot

}  // namespace wk
