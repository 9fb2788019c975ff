/*
 * Maps between canvas pixels and world units, and keeps the shared list of enabled cameras that
 * the static lookups choose from. The list holds plain pointers in the order the cameras were
 * enabled, and OnDisable takes a camera out again.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace wk {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const float k = worldPerPixel();
    const Vector3 c = transform().position();
    // Canvas y grows downwards and world y upwards, hence the minus. At orthographicSize 640 a
    // pixel is one unit, so with the camera at the origin (360, 0) maps to (0, 640).
    return {c.x + (screen.x - kCanvasWidth / 2) * k, c.y - (screen.y - kCanvasHeight / 2) * k, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const float k = worldPerPixel();
    const Vector3 c = transform().position();
    return {kCanvasWidth / 2 + (world.x - c.x) / k, kCanvasHeight / 2 - (world.y - c.y) / k};
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject().tag == "MainCamera") return c;
    return Enabled().empty() ? nullptr : Enabled().front();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> sorted;
    AllCameras(sorted);
    return sorted;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.assign(Enabled().begin(), Enabled().end());
    // Insertion sort: stable like std::stable_sort, without the scratch buffer that one allocates.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

Camera* Camera::ForLayer(int layer) {
    // The depth test is strict, so among equal depths the camera enabled first wins.
    Camera* best = nullptr;
    for (Camera* c : Enabled())
        if (c->Sees(layer) && (!best || c->depth > best->depth)) best = c;
    return best;
}

}  // namespace wk
