#pragma once
// Makes its object pressable: shrinks and darkens its widget while held, calls onClick on release with a
// sound, and greys out while disabled.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class Widget;

// What clicks sound like, served by the layer that plays sounds. Every click makes one sound: the handler's own
// when it plays one, else the button's press sound, so no button can be left silent.
class ClickSound {
public:
    virtual ~ClickSound() = default;
    // How many effects have started so far; a handler that plays one raises it.
    virtual uint64_t EffectsStarted() const = 0;
    // Plays a press sound by clip name; empty: the kit's own.
    virtual void PlayPress(std::string_view clip) = 0;
};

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
    // The clip a click plays when its handler plays none; empty: the kit's press sound.
    std::string pressSound;

    // Where clicks are sounded; nullptr (no sound player) leaves them silent.
    static void SetClickSound(ClickSound* sound);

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
