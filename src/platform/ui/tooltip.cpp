/*
 * Keeps one tooltip per program in `current`, which Awake sets and the static calls go through.
 * Show passes a text to Place, which sizes the panel around it and puts it near UiRoot's last
 * press point; Hide switches the object off.
 */
#include "platform/ui/tooltip.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"

namespace wk {
namespace {
Tooltip* current = nullptr;
}  // namespace

Tooltip* Tooltip::instance() { return current; }

void Tooltip::Awake() {
    current = this;
    gameObject().SetActive(false);
}

void Tooltip::OnDestroy() {
    // A newer tooltip may have taken over `current` by now; clearing it regardless would cut that
    // one off.
    if (current == this) current = nullptr;
}

bool Tooltip::showing() const { return gameObject().activeSelf(); }

void Tooltip::Show(std::string_view text) {
    if (!current) return;
    if (text.empty()) {
        Hide();
        return;
    }
    current->Place(text);
}

void Tooltip::Hide() {
    if (current) current->gameObject().SetActive(false);
}

void Tooltip::Place(std::string_view text) {
    gameObject().SetActive(true);
    if (!label) return;
    // The text goes in before measuring, since the panel is sized from what the label prints.
    label->text = std::string(text);
    const Vector2 size = label->printedSize();
    const float w = size.x + 2 * padding, h = size.y + 2 * padding;
    if (background) {
        background->width = w;
        background->height = h;
    }
    const Camera* camera = Camera::ForLayer(gameObject().layer);
    if (!camera) return;
    // Above the finger, so the finger does not cover it; below when there is no room above.
    const Vector2 press = UiRoot::lastPressPoint();
    // Canvas y grows downwards. With h 72 and a press at y 50, cy is 50 - 60 - 36 = -46, off the
    // top, so it becomes 50 + 60 + 36 = 146.
    float cy = press.y - fingerGap - h / 2;
    if (cy - h / 2 < 0) cy = press.y + fingerGap + h / 2;
    // std::clamp needs its low bound not above its high one; the max keeps that true for a panel
    // wider than the canvas, which then starts at the left edge.
    const float cx = std::clamp(press.x, w / 2, std::max(w / 2, Camera::kCanvasWidth - w / 2));
    cy = std::clamp(cy, h / 2, std::max(h / 2, Camera::kCanvasHeight - h / 2));
    const Vector3 world = camera->ScreenToWorldPoint({cx, cy});
    transform().SetPosition({world.x, world.y, transform().position().z});
}

}  // namespace wk
