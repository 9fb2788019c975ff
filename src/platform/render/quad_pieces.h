#pragma once
// Cutting a textured rectangle into pieces whose texture coordinates stay inside 0..1.
#include <array>

#include "platform/render/quad.h"

namespace wk {

struct QuadPiece {
    Rect local;
    Rect uv;
};

// The rectangle with its texture shifted by `offset` and repeating (u + offset.x; a positive y moves the
// picture down as v - offset.y), as at most four pieces that cover `local` exactly. Returns the count.
int SplitScrolled(Rect local, Rect uv, Vector2 offset, std::array<QuadPiece, 4>& out);
// The left part of a piece up to local x `maxX`, its texture coordinates cut in proportion.
QuadPiece ClipRight(QuadPiece piece, float maxX);
// The right part of a piece from local x `minX`, its texture coordinates cut in proportion.
QuadPiece ClipLeft(QuadPiece piece, float minX);

}  // namespace wk
