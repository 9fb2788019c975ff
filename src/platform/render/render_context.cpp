/*
 * Maps world space to canvas pixels and turns local rectangles into quads queued on the renderer.
 * Both drawing calls take a finished matrix and fade their own copy of the colour by the group's
 * alpha.
 */
#include "platform/render/render_context.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace wk {

Affine2 WorldToCanvas(const Camera& camera) {
    const float k = 1.f / camera.worldPerPixel();
    const Vector3 c = camera.transform().position();
    Affine2 m;
    m.a = k;
    // World y grows upwards, canvas y downwards, hence the minus. At 0.5 world units per pixel k
    // is 2, so a camera at x = 10 puts world x 10 at 20 + (360 - 20) = 360, the middle.
    m.d = -k;
    m.tx = Camera::kCanvasWidth / 2 - c.x * k;
    m.ty = Camera::kCanvasHeight / 2 + c.y * k;
    return m;
}

Affine2 RenderContext::LocalToCanvas(const Transform& transform) const {
    return worldToCanvas * transform.localToWorld();
}

void RenderContext::DrawRect(const Affine2& localToCanvas, Rect local, Rect uv, Color color, const Texture* texture,
                             bool snapToPixels) const {
    color.a *= groupAlpha;
    Quad quad = MakeQuad(localToCanvas, local, uv, color, texture);
    if (snapToPixels) {
        const Vector2 corner = quad.corners[0];
        // One shift for all four corners keeps the quad's size and shape: 10.4 moves everything by
        // -0.4.
        const Vector2 shift{std::round(corner.x) - corner.x, std::round(corner.y) - corner.y};
        for (Vector2& p : quad.corners) p = p + shift;
    }
    renderer.Draw(quad);
}

void RenderContext::AddLight(const Affine2& localToCanvas, Rect local, Rect uv, Color color,
                             const Texture* texture) const {
    color.a *= groupAlpha;
    Quad quad = MakeQuad(localToCanvas, local, uv, color, texture);
    quad.additive = true;
    renderer.Draw(quad);
}

}  // namespace wk
