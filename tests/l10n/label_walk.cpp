#include "l10n/label_walk.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/render_context.h"
#include "platform/ui/font.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/localize.h"
#include "platform/ui/text_layout.h"

namespace wk::test {
namespace {

// Layout rounds to whole pixels; a box is exceeded by more than that.
constexpr float kSlack = 1.f;
// A label that had to shrink below half its size (or below this many pixels) to fit is not readable.
constexpr int kSmallestReadableSize = 14;

// Climbs from the object to the root and puts each parent's name in front, giving a path such as
// "Artifact/Label". A root object gives just its own name.
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

// A text that starts with a key of the table whose translation is not that same word: the lookup was skipped.
// A text that is itself the translation of a key ("Locked" beside the key "Locked", "Locked!") was looked up.
bool ShowsRawKey(const std::string& text) {
    const std::string first = text.substr(0, text.find(' '));
    if (!Localization::Has(first) || Localization::Get(first) == first) return false;
    const auto& keys = Localization::keys();
    return std::none_of(keys.begin(), keys.end(),
                        [&](const std::string& key) { return Localization::Find(key) == text; });
}

// Color marks are stripped first because they are not printed, and control characters such as a
// newline need no glyph. Each missing character is listed once, however often the text uses it.
std::string MissingCharacters(const Font& font, const std::string& text) {
    std::u32string missing;
    for (char32_t c : DecodeUtf8(StripColorMarks(text)))
        if (c >= 0x20 && !font.Provides(c) && missing.find(c) == std::u32string::npos) missing.push_back(c);
    return EncodeUtf8(missing);
}

// The printed text's rectangle in canvas pixels, as the camera that draws the label sees it.
bool CanvasRect(Label& label, Rect& out) {
    // The result is false, with `out` untouched, when no camera draws the label's layer.
    const Camera* camera = Camera::ForLayer(label.gameObject().layer);
    if (!camera) return false;
    // Applied from right to left: the label's local space goes to world space first, then to the
    // canvas.
    const Affine2 toCanvas = WorldToCanvas(*camera) * label.transform().localToWorld();
    const Rect r = label.printedRect();
    // Starts inside out, so the first corner replaces all four sides.
    out = {1e9f, 1e9f, -1e9f, -1e9f};
    // All four corners are needed, because under a rotation two opposite ones no longer bound the
    // rectangle.
    for (const Vector3 corner :
         {Vector3{r.x0, r.y0, 0}, Vector3{r.x1, r.y0, 0}, Vector3{r.x0, r.y1, 0}, Vector3{r.x1, r.y1, 0}}) {
        const Vector3 p = toCanvas.Apply(corner);
        out = {std::min(out.x0, p.x), std::min(out.y0, p.y), std::max(out.x1, p.x), std::max(out.y1, p.y)};
    }
    return true;
}

void Check(Label& label, std::vector<LabelFault>& faults) {
    const std::string& text = label.text;
    auto fault = [&](std::string problem) { faults.push_back({PathOf(label.gameObject()), text, std::move(problem)}); };
    const auto* localize = label.gameObject().GetComponent<Localize>();
    if (localize && !localize->key().empty() && !Localization::Has(localize->key()))
        fault(fmt::format("key \"{}\" is not in the table", localize->key()));
    if (ShowsRawKey(text)) fault("shows a key of the table instead of its text");
    // Only a label with a Localize has to show something; one without it may be blank. Spaces and
    // newlines alone count as empty.
    if (localize && StripColorMarks(text).find_first_not_of(" \n") == std::string::npos) fault("empty");
    if (text.empty()) return;

    const Font* font = label.font ? label.font : Fonts::Current();
    if (const std::string missing = MissingCharacters(*font, text); !missing.empty())
        fault(fmt::format("{} has no glyph for \"{}\"", font->family(), missing));

    const Vector2 printed = label.printedSize();
    // A freely resizing label has no box to exceed. For the others a width of 100 accepts a print
    // of 101 but not of 102.
    if (label.overflow != Label::Overflow::ResizeFreely &&
        (printed.x > label.width + kSlack || printed.y > label.height + kSlack))
        fault(fmt::format("printed {}x{} exceeds its box {}x{}", printed.x, printed.y, label.width, label.height));
    // The larger limit wins: a 40 px label may shrink to 20, while a 24 px one may go down to 14
    // and not to 12.
    if (label.printedFontSize() < std::max(kSmallestReadableSize, label.fontSize / 2))
        fault(fmt::format("shrunk to {} px of {} to fit its box", label.printedFontSize(), label.fontSize));
    Rect onCanvas;
    if (CanvasRect(label, onCanvas) &&
        (onCanvas.x0 < -kSlack || onCanvas.y0 < -kSlack || onCanvas.x1 > Camera::kCanvasWidth + kSlack ||
         onCanvas.y1 > Camera::kCanvasHeight + kSlack))
        fault(fmt::format("runs off the screen ({:.0f}, {:.0f})-({:.0f}, {:.0f})", onCanvas.x0, onCanvas.y0,
                          onCanvas.x1, onCanvas.y1));
}

}  // namespace

std::vector<LabelFault> WalkLabels(const Scene& scene) {
    std::vector<LabelFault> faults;
    scene.ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        if (auto* label = object.GetComponent<Label>(); label && label->enabled()) Check(*label, faults);
    });
    return faults;
}

std::string Describe(const std::vector<LabelFault>& faults) {
    std::string out;
    for (const LabelFault& f : faults) out += fmt::format("  {}: \"{}\": {}\n", f.path, f.text, f.problem);
    return out;
}

}  // namespace wk::test
