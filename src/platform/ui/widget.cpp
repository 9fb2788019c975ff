/*
 * Gives widgets their rectangle and the two tests a press must pass in UiRoot::HitTest: lying on
 * the rectangle, and being wanted there.
 */
#include "platform/ui/widget.h"

#include "platform/core/game_object.h"
#include "platform/render/render_context.h"

namespace wk {

Rect Widget::localRect() const {
    return {-pivot.x * width, -pivot.y * height, (1 - pivot.x) * width, (1 - pivot.y) * height};
}

// Takes the point back into local space, so turned and scaled widgets need only a plain rectangle
// test. Points on the edges count as inside.
bool Widget::Contains(Vector2 canvasPoint, const Camera& camera) const {
    const Affine2 toLocal = (WorldToCanvas(camera) * transform().localToWorld()).Inverse();
    const Vector3 p = toLocal.Apply({canvasPoint.x, canvasPoint.y, 0});
    const Rect r = localRect();
    return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1;
}

bool Widget::TakesPresses() const {
    if (blocksPresses) return true;
    for (const auto& c : gameObject().components())
        if (c->isActiveAndEnabled() && c->WantsPress()) return true;
    return false;
}

}  // namespace wk
