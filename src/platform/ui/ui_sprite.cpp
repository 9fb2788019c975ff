/*
 * Draws a sprite as one quad, or as up to nine when it is sliced. Draw first lays out the pieces
 * for the full widget, then cuts each at the fill edge, then mirrors what is left, and sends it to
 * the render context. Filling therefore uncovers the picture and does not squeeze it.
 */
#include "platform/ui/ui_sprite.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/quad_pieces.h"
#include "platform/render/render_context.h"
#include "platform/render/texture.h"

namespace wk {

void UiSprite::SetSprite(std::string_view name) {
    spriteName_ = std::string(name);
    texture = Resources::LoadSprite(name);
}

void UiSprite::MakePixelPerfect() {
    if (!texture) return;
    width = texture->width() * Texture::kUnitsPerPixel;
    height = texture->height() * Texture::kUnitsPerPixel;
}

void UiSprite::Draw(RenderContext& context) {
    const float fill = std::clamp(fillAmount, 0.f, 1.f);
    if (fill <= 0 || width <= 0 || height <= 0) return;
    const Rect r = localRect();
    std::array<QuadPiece, 9> pieces{};
    int count = 0;
    if (type == Type::Sliced && texture) {
        // At least 1, because the borders are divided by these sizes below.
        const float tw = static_cast<float>(std::max(texture->width(), 1));
        const float th = static_cast<float>(std::max(texture->height(), 1));
        // Borders in local units, shrunk together when the widget is smaller than both borders.
        float l = border.left * Texture::kUnitsPerPixel, rr = border.right * Texture::kUnitsPerPixel;
        float b = border.bottom * Texture::kUnitsPerPixel, t = border.top * Texture::kUnitsPerPixel;
        // With width 30 and borders of 20 and 20 units, k is 0.75 and both become 15, leaving no
        // middle. The sum exceeds a positive width here, so the division is never by zero.
        if (l + rr > width) {
            const float k = width / (l + rr);
            l *= k;
            rr *= k;
        }
        if (b + t > height) {
            const float k = height / (b + t);
            b *= k;
            t *= k;
        }
        // Local y grows upwards while v grows downwards from the picture's top, so `ys` runs from
        // top to bottom to match `vs`. The u and v cuts use the unshrunk borders: a shrunk corner
        // shows its whole picture, only smaller.
        const std::array<float, 4> xs{r.x0, r.x0 + l, r.x1 - rr, r.x1};
        const std::array<float, 4> us{0, border.left / tw, 1 - border.right / tw, 1};
        const std::array<float, 4> ys{r.y1, r.y1 - t, r.y0 + b, r.y0};
        const std::array<float, 4> vs{0, border.top / th, 1 - border.bottom / th, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j] > ys[j + 1])
                    pieces[count++] = {{xs[i], ys[j + 1], xs[i + 1], ys[j]}, {us[i], vs[j], us[i + 1], vs[j + 1]}};
    } else {
        // A sliced sprite without a texture also comes here and is drawn as one plain quad.
        pieces[count++] = {r, {0, 0, 1, 1}};
    }
    const Affine2 toCanvas = context.LocalToCanvas(transform());
    // For a rectangle from -50 to 50 and a fill of 0.3, the edge is -20 and -50 to -20 shows;
    // inverted, it is 20 and 20 to 50 shows.
    const float edge = invertFill ? r.x1 - width * fill : r.x0 + width * fill;
    for (int i = 0; i < count; ++i) {
        QuadPiece p = invertFill ? ClipLeft(pieces[i], edge) : ClipRight(pieces[i], edge);
        if (p.local.width() <= 0) continue;
        // Mirrors the piece about the rectangle's middle and swaps its u ends. As this follows the
        // clipping, the fill side flips too: -50 to -20 lands on 20 to 50.
        if (flipX) {
            p.local = {r.x0 + r.x1 - p.local.x1, p.local.y0, r.x0 + r.x1 - p.local.x0, p.local.y1};
            std::swap(p.uv.x0, p.uv.x1);
        }
        context.DrawRect(toCanvas, p.local, p.uv, color, texture.get());
    }
}

}  // namespace wk
