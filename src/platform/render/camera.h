#pragma once
// An orthographic camera over the portrait virtual canvas. Screen points are canvas pixels, origin top left.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class Camera final : public ComponentT<Camera> {
public:
    static constexpr float kCanvasWidth = 720.f;
    static constexpr float kCanvasHeight = 1280.f;

    // Half the visible height in world units.
    float orthographicSize = 640.f;
    // Cameras draw in rising depth; presses try the highest depth first.
    float depth = 0.f;
    // Bit i set: the camera sees objects of layer i.
    unsigned cullingMask = ~0u;
    bool clearBackground = false;
    Color backgroundColor = Color::black();

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
    // Converts a canvas point to the world point under it (z 0) and back.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // World units per canvas pixel.
    float worldPerPixel() const { return 2.f * orthographicSize / kCanvasHeight; }

    void OnEnable() override;
    void OnDisable() override;

    // The active camera tagged "MainCamera", else the first active camera; nullptr when none.
    static Camera* main();
    // Every active camera, in rising depth.
    static std::vector<Camera*> allCameras();
    // The same list written into `out`, whose storage is reused (per-frame callers allocate nothing).
    static void AllCameras(std::vector<Camera*>& out);
    // The active camera of highest depth that sees the layer; nullptr when none.
    static Camera* ForLayer(int layer);
};

}  // namespace wk
