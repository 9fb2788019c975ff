#include "play/caption_lanes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"

namespace wk {

const CaptionLane& LaneOf(Caption caption) {
    for (const CaptionLane& lane : kCaptionLanes)
        if (lane.caption == caption) return lane;
    return kCaptionLanes.back();
}

float LocalYOfRow(const Transform& parent, float column, float row) {
    const Camera* camera = Camera::main();
    if (!camera) return 0;
    return parent.InverseTransformPoint(camera->ScreenToWorldPoint({column, row})).y;
}

Rect CanvasRect(Label& label, const Camera& camera) {
    const Rect local = label.printedRect();
    const Transform& t = label.transform();
    Rect out{1e9f, 1e9f, -1e9f, -1e9f};
    for (const float x : {local.x0, local.x1})
        for (const float y : {local.y0, local.y1}) {
            const Vector2 at = camera.WorldToScreenPoint(t.TransformPoint({x, y, 0}));
            out = {std::min(out.x0, at.x), std::min(out.y0, at.y), std::max(out.x1, at.x), std::max(out.y1, at.y)};
        }
    return out;
}

float LinesHeightRows(const Label& label, const Camera& camera, int lines) {
    const Transform& t = label.transform();
    const float size = static_cast<float>(label.fontSize) * kLineHeightPerFontSize * static_cast<float>(lines);
    const Vector2 a = camera.WorldToScreenPoint(t.TransformPoint({0, 0, 0}));
    const Vector2 b = camera.WorldToScreenPoint(t.TransformPoint({0, size, 0}));
    return std::hypot(b.x - a.x, b.y - a.y);
}

float DamageStagger::Place(const GameObject* target, float now, float life, float top, float height) {
    std::erase_if(live_, [now](const Live& l) { return l.until <= now; });
    for (const Live& l : live_)
        if (l.target == target) top = std::max(top, l.bottom + kStaggerGap);
    if (live_.size() < kRoom) live_.push_back({target, now + life, top + height});
    return top;
}

float RowOf(const GameObject& object) {
    const Camera* camera = Camera::main();
    return camera ? camera->WorldToScreenPoint(object.transform().position()).y : 0;
}

}  // namespace wk
