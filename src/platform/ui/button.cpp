/*
 * Turns presses into a temporary scale and tint and, on release, a click. OnPress() saves the look
 * before changing it, and Release() restores it from the same fields, so it acts only while
 * pressed_ is set. The disabled tint keeps its own saved colour.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/ui/widget.h"

namespace wk {
namespace {
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

Widget* Button::Target() const { return tintTarget ? tintTarget : gameObject().GetComponent<Widget>(); }

void Button::SetInteractable(bool on) {
    if (on == interactable_) return;
    // The press look must go first, or the darkened colour would be saved as the one to restore on
    // enabling. This also clears pressed_, so letting go later does not click.
    if (!on) Release();
    interactable_ = on;
    if (Widget* w = Target()) {
        if (!on) {
            colorBeforeDisable_ = w->color;
            w->color = Times(w->color, disabledTint);
        } else {
            w->color = colorBeforeDisable_;
        }
    }
}

void Button::Click() {
    if (interactable_ && onClick) onClick();
}

void Button::OnPress(bool isDown) {
    if (!interactable_) return;
    if (isDown && !pressed_) {
        pressed_ = true;
        scaleBeforePress_ = transform().localScale();
        transform().SetLocalScale(scaleBeforePress_ * pressedScale);
        if (Widget* w = Target()) {
            colorBeforePress_ = w->color;
            w->color = Times(w->color, pressedTint);
        }
    } else if (!isDown && pressed_) {
        // Restored before the callback, which therefore sees pressed() false and the normal scale
        // and colour.
        Release();
        Click();
    }
}

// A press cut short by disabling gets its look back without a click.
void Button::OnDisable() { Release(); }

void Button::Release() {
    if (!pressed_) return;
    pressed_ = false;
    transform().SetLocalScale(scaleBeforePress_);
    if (Widget* w = Target()) w->color = colorBeforePress_;
}

}  // namespace wk
