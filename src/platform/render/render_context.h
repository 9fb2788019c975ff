#pragma once
// What a renderable needs while it draws: the renderer, the camera's mapping and its group's alpha.
#include "platform/render/quad.h"
#include "platform/render/renderer.h"

namespace wk {

class Camera;
class Transform;

struct RenderContext {
    Renderer& renderer;
    const Camera& camera;
    // World units to canvas pixels for this camera.
    Affine2 worldToCanvas;
    // The product of the alphas of the render groups above the renderable being drawn.
    float groupAlpha = 1.f;

    // The object's local space to canvas pixels.
    Affine2 LocalToCanvas(const Transform& transform) const;
    // Queues one local rectangle with its texture rectangle; the colour's alpha is multiplied by the group's.
    // With `snapToPixels` the quad moves by under a pixel so its top left corner sits on a whole pixel
    // (crisp text).
    void DrawRect(const Affine2& localToCanvas, Rect local, Rect uv, Color color, const Texture* texture,
                  bool snapToPixels = false) const;
    // Queues the same rectangle as light added to what is drawn below it (a flash over a picture).
    void AddLight(const Affine2& localToCanvas, Rect local, Rect uv, Color color, const Texture* texture) const;
};

// The world-to-canvas map of an orthographic camera.
Affine2 WorldToCanvas(const Camera& camera);

}  // namespace wk
