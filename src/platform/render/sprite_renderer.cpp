/*
 * Draws a picture as a textured rectangle placed about its pivot, with white light over it for a
 * flash. Draw builds on drawnRect, which builds on drawnSize, then flips, clips and places the
 * piece. Nothing worked out is kept, so a changed field shows at the next Draw.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/quad_pieces.h"
#include "platform/render/texture.h"

namespace wk {

void SpriteRenderer::SetSprite(std::string_view name) {
    spriteName_ = std::string(name);
    texture = Resources::LoadSprite(name);
}

Vector2 SpriteRenderer::drawnSize() const {
    if (size.x != 0 || size.y != 0 || !texture) return size;
    return {texture->width() * Texture::kUnitsPerPixel, texture->height() * Texture::kUnitsPerPixel};
}

Rect SpriteRenderer::drawnRect() const {
    const Vector2 s = drawnSize();
    return {-pivot.x * s.x, -pivot.y * s.y, (1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
}

void SpriteRenderer::Draw(RenderContext& context) {
    const Vector2 s = drawnSize();
    const float fill = std::clamp(fillAmount, 0.f, 1.f);
    if (fill <= 0 || s.x == 0 || s.y == 0) return;
    QuadPiece piece{drawnRect(), uvRect};
    if (flipX) std::swap(piece.uv.x0, piece.uv.x1);
    if (flipY) std::swap(piece.uv.y0, piece.uv.y1);
    // Cut after the flips, so the fill keeps the left side of the rectangle either way: 40 units
    // wide about a centred pivot, a fill of 0.25 cuts at -20 + 10 = -10.
    piece = ClipRight(piece, piece.local.x0 + s.x * fill);
    Affine2 toCanvas = context.LocalToCanvas(transform());
    const SpriteRenderer& base = poseFrom ? *poseFrom : *this;
    if (!base.pose.still())
        toCanvas = base.pose.Apply(context.LocalToCanvas(base.transform()), base.drawnRect(), toCanvas);
    context.DrawRect(toCanvas, piece.local, piece.uv, color, texture.get());
    // Added light brightens each colour; two layers of it reach white on all but the darkest.
    const float light = std::clamp(flash, 0.f, 1.f) * 2.f;
    // A flash of 0.75 gives 1.5: one full layer, then one of 0.5.
    for (float layer : {std::min(light, 1.f), light - 1.f})
        if (layer > 0) context.AddLight(toCanvas, piece.local, piece.uv, {1, 1, 1, color.a * layer}, texture.get());
}

}  // namespace wk
