#pragma once
// Puts a subtree into its own slot of the draw order and fades it as one.
#include "platform/core/component.h"

namespace wk {

class RenderGroup final : public ComponentT<RenderGroup> {
public:
    // Groups draw in rising depth; renderables inside keep their own depth order. Outside any group: 0.
    int depth = 0;
    // Multiplies the alpha of everything below, nested groups included.
    float alpha = 1.f;
};

}  // namespace wk
