#include "platform/ui/anchor.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_root.h"

namespace wk {

void Anchor::Apply() {
    const Camera* camera = Camera::ForLayer(gameObject().layer);
    if (!camera) return;
    appliedGeneration_ = UiRoot::screenGeneration();
    const int s = static_cast<int>(side);
    const float fx = static_cast<float>(s % 3) / 2.f;  // 0 left, 0.5 centre, 1 right
    const int row = s / 3;
    const float fy = static_cast<float>(row) / 2.f;  // 0 top, 0.5 middle, 1 bottom
    const Vector2 canvas{fx * Camera::kCanvasWidth + pixelOffset.x, fy * Camera::kCanvasHeight - pixelOffset.y};
    const Vector3 world = camera->ScreenToWorldPoint(canvas);
    transform().SetPosition({world.x, world.y, transform().position().z});
}

void Anchor::LateUpdate() {
    if (continuous || appliedGeneration_ != UiRoot::screenGeneration()) Apply();
}

}  // namespace wk
