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

float LineWidthPixels(const Label& label, const Camera& camera, size_t characters) {
    // A digit or capital is about 0.6 of the font size wide; a line is kLineHeightPerFontSize of it tall.
    constexpr float kCharacterWidthPerLine = 0.6f / kLineHeightPerFontSize;
    return LinesHeightRows(label, camera, 1) * kCharacterWidthPerLine * static_cast<float>(characters);
}

Rect CaptionStack::Place(Rect wanted, float now, float life) {
    std::erase_if(live_, [now](const Live& l) { return l.until <= now; });
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.x0 < b.x1 + kStaggerGap && b.x0 < a.x1 + kStaggerGap && a.y0 < b.y1 + kStaggerGap &&
               b.y0 < a.y1 + kStaggerGap;
    };
    // Each move clears one caption; a few rounds clear them all (a crowd bigger than the room is let overlap).
    for (size_t round = 0; round <= live_.size(); ++round) {
        const auto hit =
            std::find_if(live_.begin(), live_.end(), [&](const Live& l) { return overlaps(wanted, l.rect); });
        if (hit == live_.end()) break;
        if (step_ == Step::Down) {
            const float by = hit->rect.y1 + kStaggerGap - wanted.y0;
            wanted = {wanted.x0, wanted.y0 + by, wanted.x1, wanted.y1 + by};
        } else {
            float by = hit->rect.x1 + kStaggerGap - wanted.x0;
            if (wanted.x1 + by > Camera::kCanvasWidth) by = -wanted.x0;
            wanted = {wanted.x0 + by, wanted.y0, wanted.x1 + by, wanted.y1};
        }
    }
    if (live_.size() < kRoom) live_.push_back({wanted, now + life});
    return wanted;
}

float RowOf(const GameObject& object) {
    const Camera* camera = Camera::main();
    return camera ? camera->WorldToScreenPoint(object.transform().position()).y : 0;
}

}  // namespace wk
