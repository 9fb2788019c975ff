#pragma once
// Base of the UI's drawn parts: a rectangle of a size around a pivot, a colour, and a place in press order.
#include "platform/render/anim_target.h"
#include "platform/render/quad.h"
#include "platform/render/renderable.h"

namespace wk {

class Camera;

class Widget : public Renderable, public AnimTarget {
public:
    // Size in local units (canvas pixels under the UI camera).
    float width = 100.f;
    float height = 100.f;
    // The point of the rectangle on the object's position (0,0 bottom left, 1,1 top right).
    Vector2 pivot{0.5f, 0.5f};
    // Tint and alpha.
    Color color = Color::white();
    // Presses stop here even when nothing on the object takes them (the dimmed back of a dialog).
    bool blocksPresses = false;

    // The rectangle in local units.
    Rect localRect() const;
    // Whether a canvas point lies on the rectangle as the camera sees it.
    bool Contains(Vector2 canvasPoint, const Camera& camera) const;
    // Whether a press on the rectangle stops here: it blocks presses or some component on the object takes them.
    bool TakesPresses() const;

    // Animations fade the widget through its colour's alpha.
    void SetAlpha(float alpha) override { color.a = alpha; }
};

}  // namespace wk
