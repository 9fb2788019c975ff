#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/render/render_context.h"
#include "platform/render/render_group.h"
#include "platform/render/renderable.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"

namespace wk {
namespace {
struct DirectionKey {
    std::string_view key;
    Vector2 direction;  // canvas, y down
};
constexpr std::array<DirectionKey, 8> kDirections{{{"Up", {0, -1}},
                                                   {"Down", {0, 1}},
                                                   {"Left", {-1, 0}},
                                                   {"Right", {1, 0}},
                                                   {"PadUp", {0, -1}},
                                                   {"PadDown", {0, 1}},
                                                   {"PadLeft", {-1, 0}},
                                                   {"PadRight", {1, 0}}}};
constexpr std::array<std::string_view, 3> kPressKeys{"Return", "Space", "PadA"};
// Above every panel and tooltip.
constexpr int kMarkDepth = 5000;
// Canvas px the ring stands outside the button, and the ring's corner in texture px.
constexpr float kMarkMargin = 10.f, kMarkBorder = 36.f;
// A target off to the side counts this many times its sideways distance against it.
constexpr float kSidewaysWeight = 2.f;

Rect CanvasRect(const Widget& widget, const Camera& camera) {
    const Affine2 toCanvas = WorldToCanvas(camera) * widget.transform().localToWorld();
    const Rect local = widget.localRect();
    Rect out{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
             std::numeric_limits<float>::lowest()};
    for (const Vector3 corner : {Vector3{local.x0, local.y0, 0}, Vector3{local.x1, local.y0, 0},
                                 Vector3{local.x0, local.y1, 0}, Vector3{local.x1, local.y1, 0}}) {
        const Vector3 p = toCanvas.Apply(corner);
        out = {std::min(out.x0, p.x), std::min(out.y0, p.y), std::max(out.x1, p.x), std::max(out.y1, p.y)};
    }
    return out;
}

bool OnCanvas(Vector2 p) { return p.x >= 0 && p.y >= 0 && p.x < Camera::kCanvasWidth && p.y < Camera::kCanvasHeight; }

// Reading order: rows from the top, then left to right.
bool ReadsBefore(const FocusNavigator::Target& a, const FocusNavigator::Target& b) {
    const Vector2 pa = a.centre(), pb = b.centre();
    return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
}
// What the press router does for a finger: every active component of the object hears it.
void Deliver(GameObject& object, bool down) {
    const auto& components = object.components();
    for (size_t i = 0; i < components.size() && object.activeInHierarchy(); ++i)
        if (Component& c = *components[i]; c.isActiveAndEnabled()) c.OnPress(down);
}
}  // namespace

void FocusNavigator::PressNow(GameObject& object) {
    Deliver(object, true);
    Deliver(object, false);
}

std::vector<FocusNavigator::Target> FocusNavigator::Targets() {
    std::vector<Target> targets;
    for (Renderable* r : Renderable::all()) {
        if (!r->isActiveAndEnabled()) continue;
        const auto* widget = dynamic_cast<const Widget*>(r);
        const Button* button = widget ? widget->gameObject().GetComponent<Button>() : nullptr;
        if (!button || !button->isActiveAndEnabled() || !button->interactable()) continue;
        const Camera* camera = Camera::ForLayer(widget->gameObject().layer);
        if (!camera) continue;
        const Target target{&widget->gameObject(), CanvasRect(*widget, *camera), DrawOrderOf(*widget).groupDepth};
        // Covered buttons (behind an open panel's backdrop) and buttons off the screen cannot be tapped either.
        if (!OnCanvas(target.centre()) || UiRoot::HitTest(target.centre()) != target.object) continue;
        if (std::none_of(targets.begin(), targets.end(), [&](const Target& t) { return t.object == target.object; }))
            targets.push_back(target);
    }
    std::sort(targets.begin(), targets.end(), ReadsBefore);
    return targets;
}

int FocusNavigator::Nearest(const std::vector<Target>& targets, Vector2 from, Vector2 direction,
                            const GameObject* skip) {
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].object == skip) continue;
        const Vector2 to{targets[i].centre().x - from.x, targets[i].centre().y - from.y};
        const float along = to.x * direction.x + to.y * direction.y;
        const float sideways = std::abs(to.x * direction.y - to.y * direction.x);
        if (along <= 1.f) continue;
        const float score = along + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

const FocusNavigator::Target* FocusNavigator::Find(const std::vector<Target>& targets, const GameObject* object) const {
    const auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.object == object; });
    return it == targets.end() ? nullptr : &*it;
}

void FocusNavigator::Show(const std::vector<Target>& targets, const Target* target) {
    visible_ = true;
    int top = 0;
    for (const Target& t : targets) top = std::max(top, t.group);
    topGroup_ = top;
    if (!target && !targets.empty()) {
        // The button of the panel on top nearest the middle of the screen, the one a thumb would try first.
        const Vector2 middle{Camera::kCanvasWidth / 2, Camera::kCanvasHeight / 2};
        float best = std::numeric_limits<float>::max();
        for (const Target& t : targets) {
            const float distance = std::hypot(t.centre().x - middle.x, t.centre().y - middle.y);
            if (t.group == top && distance < best) {
                best = distance;
                target = &t;
            }
        }
    }
    focus_ = target ? target->object : nullptr;
}

void FocusNavigator::Move(Vector2 direction) {
    const std::vector<Target> targets = Targets();
    const Target* current = visible_ ? Find(targets, focus_.get()) : nullptr;
    if (!current) return Show(targets, nullptr);
    const int next = Nearest(targets, current->centre(), direction, current->object);
    if (next >= 0) focus_ = targets[static_cast<size_t>(next)].object;
}

void FocusNavigator::Next() {
    const std::vector<Target> targets = Targets();
    const Target* current = visible_ ? Find(targets, focus_.get()) : nullptr;
    if (!current || targets.empty()) return Show(targets, nullptr);
    const size_t index = static_cast<size_t>(current - targets.data());
    focus_ = targets[(index + 1) % targets.size()].object;
}

void FocusNavigator::PressDown(const std::string& key) {
    const std::vector<Target> targets = Targets();
    const Target* current = visible_ ? Find(targets, focus_.get()) : nullptr;
    // The first press shows where the focus is rather than pressing something the player has not seen.
    if (!current) return Show(targets, nullptr);
    UiRoot::HitTest(current->centre());  // tooltips read where the press went down
    Deliver(*current->object, true);
    held_ = current->object;
    heldKey_ = key;
}

void FocusNavigator::AfterUpdate() {
    if (GameObject* held = held_.get(); held && !Input::GetKey(heldKey_)) {
        held_ = nullptr;
        Deliver(*held, false);
    }
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) visible_ = false;
    for (const DirectionKey& d : kDirections)
        if (Input::GetKeyDown(d.key)) Move(d.direction);
    if (Input::GetKeyDown("Tab")) Next();
    if (!held_)
        for (std::string_view key : kPressKeys)
            if (Input::GetKeyDown(key)) {
                PressDown(std::string(key));
                break;
            }
    // A panel that closed took the focused button with it, or one that opened covers it or stands above it: the
    // focus goes to the panel on top.
    if (visible_ && !held_) {
        const std::vector<Target> targets = Targets();
        int top = 0;
        for (const Target& t : targets) top = std::max(top, t.group);
        const Target* current = Find(targets, focus_.get());
        if (!current || (top > topGroup_ && current->group < top)) Show(targets, nullptr);
        topGroup_ = top;
    }
    UpdateMark();
}

void FocusNavigator::UpdateMark() {
    GameObject* focus = focused();
    GameObject* mark = mark_.get();
    if (!focus) {
        if (mark) mark->SetActive(false);
        return;
    }
    const Camera* camera = Camera::ForLayer(UiRoot::kLayer);
    const auto* widget = focus->GetComponent<Widget>();
    const Camera* focusCamera = Camera::ForLayer(focus->layer);
    if (!camera || !widget || !focusCamera) {
        if (mark) mark->SetActive(false);
        return;
    }
    if (!mark) {
        mark = &scene_.CreateObject(kMarkObject);
        mark->layer = UiRoot::kLayer;
        mark->AddComponent<RenderGroup>().depth = kMarkDepth;
        UiSprite& ring = mark->AddComponent<UiSprite>();
        ring.SetSprite(kMarkSprite);
        ring.type = UiSprite::Type::Sliced;
        ring.border = {kMarkBorder, kMarkBorder, kMarkBorder, kMarkBorder};
        mark_ = mark;
    }
    const Rect r = CanvasRect(*widget, *focusCamera);
    auto& ring = *mark->GetComponent<UiSprite>();
    const float perPixel = camera->worldPerPixel();
    ring.width = (r.width() + 2 * kMarkMargin) * perPixel;
    ring.height = (r.height() + 2 * kMarkMargin) * perPixel;
    mark->transform().SetPosition(camera->ScreenToWorldPoint({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}));
    mark->SetActive(true);
}

}  // namespace wk
