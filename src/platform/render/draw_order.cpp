/*
 * Builds a renderable's sort key in one walk from its own transform up to the root.
 */
#include "platform/render/draw_order.h"

#include "platform/core/game_object.h"
#include "platform/render/render_group.h"
#include "platform/render/renderable.h"

namespace wk {

DrawOrder DrawOrderOf(const Renderable& renderable) {
    DrawOrder order{0, renderable.depth, renderable.transform().position().z, renderable.serial(), 1.f};
    bool nearest = true;
    for (const Transform* t = &renderable.transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<RenderGroup>()) {
            // With no group on the path the depth stays 0 and the alpha 1; nested groups of alpha
            // 0.5 and 0.5 give 0.25.
            if (nearest) order.groupDepth = group->depth;
            nearest = false;
            order.groupAlpha *= group->alpha;
        }
    return order;
}

}  // namespace wk
