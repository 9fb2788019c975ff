/*
 * Finds the widget under a press and holds two values the whole UI shares: the last press point
 * and a count of screen changes. HitTest writes the point even when it hits nothing, and tooltips
 * read it afterwards. Anchors compare the count with the one they saw last.
 */
#include "platform/ui/ui_root.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/ui/widget.h"

namespace wk::UiRoot {
namespace {
Vector2 lastPress{0, 0};
int generation = 0;
}  // namespace

Camera& CreateCamera(Scene& scene, Transform* parent) {
    GameObject& object = scene.CreateObject("UICamera", parent);
    object.layer = kLayer;
    Camera& camera = object.AddComponent<Camera>();
    // Half the canvas height, because an orthographic size measures from the centre to the top
    // edge.
    camera.orthographicSize = Camera::kCanvasHeight / 2;
    camera.depth = kCameraDepth;
    camera.cullingMask = 1u << kLayer;
    return camera;
}

GameObject* HitTest(Vector2 canvasPoint) {
    lastPress = canvasPoint;
    // Being static, the list is shared by all calls, so HitTest must not run on two threads at
    // once.
    static std::vector<Camera*> cameras;  // storage reused from press to press
    Camera::AllCameras(cameras);
    // Walking backwards tries the highest camera first, which relies on AllCameras listing them by
    // rising depth.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera& camera = **it;
        const Widget* best = nullptr;
        DrawOrder bestOrder;
        for (Renderable* r : Renderable::all()) {
            // Most renderables are hidden pool members: the cheap checks come before the type test.
            if (!r->isActiveAndEnabled() || !camera.Sees(r->gameObject().layer)) continue;
            const auto* w = dynamic_cast<const Widget*>(r);
            if (!w) continue;
            if (!w->TakesPresses() || !w->Contains(canvasPoint, camera)) continue;
            const DrawOrder order = DrawOrderOf(*w);
            // On equal draw order the widget found first stays.
            if (!best || bestOrder < order) {
                best = w;
                bestOrder = order;
            }
        }
        // A hit under this camera ends the search, so a widget under a lower camera cannot win,
        // whatever its draw order.
        if (best) return &best->gameObject();
    }
    return nullptr;
}

Vector2 lastPressPoint() { return lastPress; }

void NotifyScreenChanged() { ++generation; }
int screenGeneration() { return generation; }

}  // namespace wk::UiRoot
