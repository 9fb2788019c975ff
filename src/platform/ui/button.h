#pragma once
// Makes its object pressable: shrinks and darkens its widget while held, calls onClick on release, and
// greys out while disabled.
#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class Widget;

class Button final : public ComponentT<Button> {
public:
    std::function<void()> onClick;
    // The widget that is tinted; nullptr: the widget on the button's own object.
    Widget* tintTarget = nullptr;
    // Multiplies the widget's colour while pressed and while disabled.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledTint{0.5f, 0.5f, 0.5f, 1.f};
    // The object's scale while pressed, relative to its scale before.
    float pressedScale = 0.94f;

    // A disabled button still takes presses (nothing behind it reacts) but never clicks.
    void SetInteractable(bool on);
    bool interactable() const { return interactable_; }
    bool pressed() const { return pressed_; }
    // Runs onClick when interactable, as a release over the button does.
    void Click();

    bool WantsPress() const override { return true; }
    void OnPress(bool isDown) override;
    void OnDisable() override;

private:
    Widget* Target() const;
    void Release();

    bool interactable_ = true;
    bool pressed_ = false;
    Color colorBeforePress_;
    Color colorBeforeDisable_;
    Vector3 scaleBeforePress_;
};

}  // namespace wk
