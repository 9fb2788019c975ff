/*
 * Draws a centred rectangle with its first material, cut where the scrolled texture wraps, so that
 * each piece is a plain rectangle under one shared local-to-canvas map.
 */
#include "platform/render/mesh_quad.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/quad_pieces.h"

namespace wk {

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    if (property == "_MainTex")
        mainTextureOffset = offset;
    else
        Log::Warning("material has no texture property {}", property);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    return property == "_MainTex" ? mainTextureOffset : Vector2{};
}

Vector2 MeshQuad::boundsSize() const {
    const Affine2 m = transform().localToWorld();
    const float hx = size.x / 2, hy = size.y / 2;
    // Absolute values keep the box positive under turns and mirroring: a 100 by 100 quad turned 45
    // degrees measures about 141 by 141.
    return {2 * (std::abs(m.a * hx) + std::abs(m.c * hy)), 2 * (std::abs(m.b * hx) + std::abs(m.d * hy))};
}

void MeshQuad::Draw(RenderContext& context) {
    if (materials.empty()) return;
    const Material& m = materials.front();
    std::array<QuadPiece, 4> pieces{};
    const Rect local{-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
    // An x offset of 0.25 gives two pieces: the left three quarters show u 0.25 to 1, the rest 0
    // to 0.25.
    const int n = SplitScrolled(local, {0, 0, 1, 1}, m.mainTextureOffset, pieces);
    const Affine2 toCanvas = context.LocalToCanvas(transform());
    for (int i = 0; i < n; ++i) context.DrawRect(toCanvas, pieces[i].local, pieces[i].uv, m.color, m.mainTexture.get());
}

}  // namespace wk
