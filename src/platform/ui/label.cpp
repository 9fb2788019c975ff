#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/render/render_context.h"
#include "platform/render/texture.h"
#include "platform/ui/font.h"
#include "platform/ui/fonts.h"

namespace wk {
namespace {

constexpr int kSmallestShrunkSize = 8;

float textScale = 1.f;

// The font that draws every character of a text: `wanted` (or the language's), else one that has them all.
Font* FontFor(const std::vector<ColoredChar>& chars, const std::string& text, Font* wanted) {
    Font* base = wanted ? wanted : Fonts::Current();
    if (!base) return nullptr;
    const bool covered = std::all_of(chars.begin(), chars.end(),
                                     [&](const ColoredChar& ch) { return ch.c < 0x20 || base->Provides(ch.c); });
    if (covered) return base;
    const std::string visible = StripColorMarks(text);
    Font* fallback = Fonts::Covering(visible, base);
    if (!fallback) return base;
    static std::set<std::pair<const Font*, const Font*>> reported;
    if (reported.insert({base, fallback}).second)
        Log::Info("font {} lacks characters of \"{}\"; using {}", base->family(), visible, fallback->family());
    return fallback;
}

// A label's picture while it is made: the text's coverage and colour per pixel, its effect layer and the
// finished pixels. One canvas serves every label and keeps the storage of the largest picture made so far.
struct TextCanvas {
    int w = 0, h = 0;
    std::vector<uint8_t> coverage;
    std::vector<Color> ink;
    std::vector<uint8_t> under;
    std::vector<uint8_t> rgba;
    // One colour run of a line, as the font takes it, and its glyphs.
    std::string run;
    Font::Coverage glyphs;

    static TextCanvas& Shared() {
        static TextCanvas canvas;
        return canvas;
    }

    // Gives the storage of a large picture back: changing texts (counts, damage numbers) are small, and one long
    // text should not hold megabytes for the rest of the run.
    void ForgetLarge() {
        constexpr size_t kKeptPixels = size_t{128} * 1024;
        if (coverage.capacity() > kKeptPixels) *this = TextCanvas{};
    }

    // Starts an empty picture of this size.
    void Reset(int width, int height) {
        w = width;
        h = height;
        coverage.assign(static_cast<size_t>(width) * height, 0);
        ink.assign(coverage.size(), Color::white());
    }

    // Draws the glyphs at (x, y) in a colour; where glyphs overlap the stronger one keeps its colour.
    void Stamp(int x, int y, Color color) {
        for (int gy = 0; gy < glyphs.height; ++gy) {
            const int py = y + gy;
            if (py < 0 || py >= h) continue;
            for (int gx = 0; gx < glyphs.width; ++gx) {
                const int px = x + gx;
                const uint8_t a = glyphs.alpha[static_cast<size_t>(gy) * glyphs.width + gx];
                if (px < 0 || px >= w || a == 0) continue;
                const size_t at = static_cast<size_t>(py) * w + px;
                if (a >= coverage[at]) ink[at] = color;
                coverage[at] = std::max(coverage[at], a);
            }
        }
    }

    // The effect layer: nothing.
    void NoEffect() { under.assign(coverage.size(), 0); }

    // The effect layer: the coverage grown by a radius in every direction (an outline).
    void Spread(float radius) {
        under.assign(coverage.size(), 0);
        const int r = static_cast<int>(std::ceil(radius));
        const float reach = radius + 0.5f;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (static_cast<float>(dx * dx + dy * dy) > reach * reach) continue;
                for (int y = std::max(0, dy); y < std::min(h, h + dy); ++y)
                    for (int x = std::max(0, dx); x < std::min(w, w + dx); ++x) {
                        const size_t at = static_cast<size_t>(y) * w + x;
                        under[at] = std::max(under[at], coverage[static_cast<size_t>(y - dy) * w + (x - dx)]);
                    }
            }
    }

    // The effect layer: the coverage moved right and down by d pixels (a drop shadow).
    void Shifted(int d) {
        under.assign(coverage.size(), 0);
        for (int y = d; y < h; ++y)
            for (int x = d; x < w; ++x)
                under[static_cast<size_t>(y) * w + x] = coverage[static_cast<size_t>(y - d) * w + (x - d)];
    }

    // Straight-alpha RGBA of the text over the effect layer, into `rgba`.
    void Compose(Color effectColor) {
        rgba.resize(coverage.size() * 4);
        for (size_t i = 0; i < coverage.size(); ++i) {
            const Color& t = ink[i];
            const float ta = coverage[i] / 255.f * t.a, ea = under[i] / 255.f * effectColor.a;
            const float a = ta + ea * (1 - ta);
            auto channel = [&](float text, float fx) {
                return a > 0 ? ToByte((text * ta + fx * ea * (1 - ta)) / a) : uint8_t{0};
            };
            rgba[i * 4 + 0] = channel(t.r, effectColor.r);
            rgba[i * 4 + 1] = channel(t.g, effectColor.g);
            rgba[i * 4 + 2] = channel(t.b, effectColor.b);
            rgba[i * 4 + 3] = ToByte(a);
        }
    }

private:
    static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
};

}  // namespace

void Label::SetTextScale(float scale) { textScale = std::clamp(scale, 0.5f, 2.f); }

float Label::TextScale() { return textScale; }

Label::Key Label::CurrentKey() const {
    return {font,    fontSize, spacingY, textScale, overflow, multiLine,   width,         height,
            color.r, color.g,  color.b,  alignment, effect,   effectColor, effectDistance};
}

Label::Alignment Label::ResolvedAlignment() const {
    if (alignment != Alignment::Automatic) return alignment;
    return pivot.x < 0.5f ? Alignment::Left : pivot.x > 0.5f ? Alignment::Right : Alignment::Center;
}

void Label::UpdateLayout() {
    Key key = CurrentKey();
    if (key_ && *key_ == key && laidOutText_ == text) return;
    ParseColorMarks(text, Color{color.r, color.g, color.b, 1.f}, chars_, markColors_);
    printedFont_ = FontFor(chars_, text, font);
    const bool wraps = overflow != Overflow::ResizeFreely && (multiLine || overflow != Overflow::ShrinkContent);
    const int maxWidth = wraps ? std::max(1, static_cast<int>(width)) : 0;
    auto layOut = [&](int size, TextLayout& into) {
        if (printedFont_) {
            LayoutText(chars_, *printedFont_, size, maxWidth, spacingY, into);
        } else {
            into.lines.clear();
            into.width = into.height = 0;
        }
    };
    auto fits = [&](const TextLayout& l) { return l.width <= width && l.height <= height; };
    const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * textScale)));
    printedSize_ = size;
    layOut(size, layout_);
    if (overflow == Overflow::ShrinkContent && !fits(layout_)) {
        // The largest size that fits: each size tried opens the font at that size, so search, not step.
        int lo = std::min(kSmallestShrunkSize, size), hi = size - 1;
        layOut(lo, shrinkBest_);
        printedSize_ = lo;
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            layOut(mid, shrinkTry_);
            if (fits(shrinkTry_)) {
                lo = mid;
                std::swap(shrinkBest_, shrinkTry_);
                printedSize_ = mid;
            } else {
                hi = mid - 1;
            }
        }
        std::swap(layout_, shrinkBest_);
    }
    if (overflow == Overflow::ClampContent && printedFont_) {
        const int step = printedFont_->LineHeight(printedSize_) + spacingY;
        const int first = printedFont_->Height(printedSize_);
        const int fit = height < first ? 0 : 1 + static_cast<int>((height - first) / std::max(step, 1));
        if (static_cast<int>(layout_.lines.size()) > fit) {
            layout_.lines.resize(static_cast<size_t>(fit));
            layout_.width = 0;
            for (const TextLine& l : layout_.lines) layout_.width = std::max(layout_.width, l.width);
            layout_.height = fit > 0 ? first + (fit - 1) * step : 0;
        }
    }
    if (overflow == Overflow::ResizeFreely) width = static_cast<float>(layout_.width);
    if (overflow == Overflow::ResizeFreely || overflow == Overflow::ResizeHeight)
        height = static_cast<float>(layout_.height);
    // The size just taken is part of what was laid out.
    key.width = width;
    key.height = height;
    key_ = key;
    laidOutText_.assign(text);
    pictureStale_ = true;
}

Vector2 Label::printedSize() {
    UpdateLayout();
    return {static_cast<float>(layout_.width), static_cast<float>(layout_.height)};
}

int Label::printedFontSize() {
    UpdateLayout();
    return printedSize_;
}

Font* Label::printedFont() {
    UpdateLayout();
    return printedFont_;
}

void Label::Rasterize() {
    pictureStale_ = false;
    ++renderCount_;
    margin_ = effect == Effect::None ? 0 : static_cast<int>(std::ceil(effectDistance));
    overhang_ = 0;
    if (layout_.width <= 0 || layout_.height <= 0 || !printedFont_) {
        picture_.reset();
        return;
    }
    const int w = layout_.width + 2 * margin_, h = layout_.height + 2 * margin_;
    if (!Resources::TexturesNeedPixels()) {
        ShowPicture(w, h, nullptr);
        return;
    }
    TextCanvas& canvas = TextCanvas::Shared();
    const Font& f = *printedFont_;
    const int step = f.LineHeight(printedSize_) + spacingY;
    const Alignment align = ResolvedAlignment();
    // Each colour run is drawn where the advances before it end, and a run is drawn a little wider than its
    // advances: the picture reaches the last ink of every line, or the last glyph would be cut.
    auto eachRun = [&](auto&& drawRun) {
        for (size_t li = 0; li < layout_.lines.size(); ++li) {
            const TextLine& line = layout_.lines[li];
            const int slack = layout_.width - line.width;
            int x = margin_ + (align == Alignment::Center ? slack / 2 : align == Alignment::Right ? slack : 0);
            const int y = margin_ + static_cast<int>(li) * step;
            for (size_t i = 0; i < line.chars.size();) {
                canvas.run.clear();
                int advance = 0;
                size_t j = i;
                for (; j < line.chars.size() && line.chars[j].color == line.chars[i].color; ++j) {
                    AppendUtf8(canvas.run, line.chars[j].c);
                    advance += f.Advance(line.chars[j].c, printedSize_);
                }
                drawRun(x, y, line.chars[i].color);
                x += advance;
                i = j;
            }
        }
    };
    int inkRight = 0;
    eachRun([&](int x, int, Color) { inkRight = std::max(inkRight, x + f.Width(canvas.run, printedSize_)); });
    overhang_ = std::max(0, inkRight - (margin_ + layout_.width));
    canvas.Reset(w + overhang_, h);
    eachRun([&](int x, int y, Color color) {
        f.Rasterize(canvas.run, printedSize_, canvas.glyphs);
        canvas.Stamp(x, y, color);
    });
    if (effect == Effect::Outline)
        canvas.Spread(effectDistance);
    else if (effect == Effect::Shadow)
        canvas.Shifted(margin_);
    else
        canvas.NoEffect();
    canvas.Compose(effectColor);
    ShowPicture(w + overhang_, h, canvas.rgba.data());
    canvas.ForgetLarge();
}

void Label::ShowPicture(int width, int height, const uint8_t* rgba) {
    // The picture is this label's own: nothing else holds it, so it may change in place.
    if (picture_ && Resources::UpdateTexture(*picture_, width, height, rgba)) return;
    picture_ = Resources::CreateTexture("label", width, height, rgba);
}

Rect Label::printedRect() {
    UpdateLayout();
    const Rect r = localRect();
    const auto blockW = static_cast<float>(layout_.width), blockH = static_cast<float>(layout_.height);
    const Alignment align = ResolvedAlignment();
    const float left = align == Alignment::Left    ? r.x0
                       : align == Alignment::Right ? r.x1 - blockW
                                                   : (r.x0 + r.x1 - blockW) / 2;
    const float top = pivot.y >= 1.f ? r.y1 : pivot.y <= 0.f ? r.y0 + blockH : (r.y0 + r.y1 + blockH) / 2;
    return {left, top - blockH, left + blockW, top};
}

void Label::Draw(RenderContext& context) {
    const Rect at = printedRect();
    if (layout_.lines.empty() || layout_.width <= 0) return;
    if (pictureStale_) Rasterize();
    if (!picture_) return;
    const auto m = static_cast<float>(margin_);
    context.DrawRect(context.LocalToCanvas(transform()),
                     {at.x0 - m, at.y0 - m, at.x1 + m + static_cast<float>(overhang_), at.y1 + m}, {0, 0, 1, 1},
                     {1, 1, 1, color.a}, picture_.get(), true);
}

}  // namespace wk
