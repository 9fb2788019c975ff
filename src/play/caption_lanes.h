#pragma once
// Each caption of a fight keeps to a band of canvas rows of its own, so a crowd never stacks one on another: the
// hit and kill combos between the HUD's round buttons, the boss warning under them, score pop-ups at the top of
// the air, and damage numbers (criticals among them) below that, over their targets.
#include <array>
#include <vector>

#include "platform/render/quad.h"

namespace wk {

class Camera;
class GameObject;
class Label;
class Transform;

enum class Caption { Hit, Kill, Warning, Score, Damage };

struct CaptionLane {
    Caption caption;
    float top, bottom;  // canvas rows, top < bottom
    float centre() const { return (top + bottom) / 2; }
    float height() const { return bottom - top; }
};

inline constexpr std::array<CaptionLane, 5> kCaptionLanes{{
    {Caption::Hit, 152, 224},
    {Caption::Kill, 224, 288},
    {Caption::Warning, 288, 364},
    {Caption::Score, 366, 462},   // the biggest pop-up and its rise
    {Caption::Damage, 464, 892},  // down to the control plate
}};

const CaptionLane& LaneOf(Caption caption);

// The y, in `parent`'s local units, that the main camera shows on canvas row `row` (x at the column `column`).
float LocalYOfRow(const Transform& parent, float column, float row);
// The canvas row the main camera shows a point of `object`'s local space at.
float RowOf(const GameObject& object);

// Where a label's printed text is on the canvas (x0, y0 the top-left corner, in canvas pixels), as `camera` shows it.
Rect CanvasRect(Label& label, const Camera& camera);
// How many canvas rows `lines` lines of the label take, from its font size alone (no layout).
float LinesHeightRows(const Label& label, const Camera& camera, int lines);

// Damage numbers and score pop-ups slow down as they float away, so each stays in its lane: a number rises about
// kDamageRiseRows canvas rows over its life and starts at least that far below the top of its lane.
inline constexpr float kCaptionDrag = 35.f;
inline constexpr float kDamageRiseRows = 64.f;
// A printed line is this many times its font size tall.
inline constexpr float kLineHeightPerFontSize = 1.17f;
// A caption that would cover one still showing moves this many canvas pixels clear of it: far enough that a
// damage number rising faster than the one above it does not catch up with it.
inline constexpr float kStaggerGap = 24.f;

// The captions of one lane still showing, so a new one goes beside them instead of on top: damage numbers
// stack downwards, score pop-ups step to the right (and start again from the left edge past the canvas's).
class CaptionStack {
public:
    enum class Step { Down, Right };
    explicit CaptionStack(Step step) : step_(step) { live_.reserve(kRoom); }
    // Where a caption that would cover `wanted` (canvas pixels) at `now`, shown until now + life, goes instead.
    Rect Place(Rect wanted, float now, float life);

private:
    static constexpr size_t kRoom = 64;
    struct Live {
        Rect rect;
        float until;
    };
    Step step_;
    std::vector<Live> live_;
};
// The width a line of `characters` characters of the label takes, from its font size alone (no layout).
float LineWidthPixels(const Label& label, const Camera& camera, size_t characters);

}  // namespace wk
