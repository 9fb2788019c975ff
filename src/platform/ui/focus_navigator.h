#pragma once
// Keyboard and controller players move a focus between the buttons a finger could tap (arrows, Tab, the D-pad),
// see it as a ring around the button, and press it (Return, Space, the controller's A) as a tap would: the
// button hears the press go down with the key and come up with it. A finger or mouse press hides the ring.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/render/quad.h"

namespace wk {

class GameObject;

class FocusNavigator final : public EngineSystem {
public:
    // The ring's sprite (sprite/<name>.png), nine-sliced.
    static constexpr const char* kMarkSprite = "focus_ring";
    static constexpr const char* kMarkObject = "FocusMark";

    explicit FocusNavigator(Scene& scene) : scene_(scene) {}

    // After Update, with the press router: the keys of this frame move or press the focus.
    void AfterUpdate() override;

    // The focused button while the ring shows, else nullptr.
    GameObject* focused() const { return visible_ ? focus_.get() : nullptr; }

    // A whole tap on the object now: every active component hears the press go down, then come up.
    static void PressNow(GameObject& object);

    // A button the focus can reach: where it is on the canvas.
    struct Target {
        GameObject* object = nullptr;
        Rect canvas;    // canvas pixels, y down
        int group = 0;  // the depth of the render group it is drawn in: the open panel's is the highest
        Vector2 centre() const { return {(canvas.x0 + canvas.x1) / 2, (canvas.y0 + canvas.y1) / 2}; }
    };
    // The buttons a tap at their centre would reach now: active, interactable, on the canvas, not covered.
    static std::vector<Target> Targets();
    // Which target the focus moves to from `from` in a direction (canvas, y down); -1 when none lies that way.
    static int Nearest(const std::vector<Target>& targets, Vector2 from, Vector2 direction, const GameObject* skip);

private:
    void Show(const std::vector<Target>& targets, const Target* target);
    void Move(Vector2 direction);
    void Next();
    void PressDown(const std::string& key);
    void UpdateMark();
    const Target* Find(const std::vector<Target>& targets, const GameObject* object) const;

    Scene& scene_;
    ObjectRef focus_;
    ObjectRef mark_;
    // The object a key pressed, released when that key comes up.
    ObjectRef held_;
    std::string heldKey_;
    bool visible_ = false;
    // The highest group any target was drawn in last frame: a panel opening above raises it.
    int topGroup_ = 0;
};

}  // namespace wk
