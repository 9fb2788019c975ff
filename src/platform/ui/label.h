#pragma once
// A text on the UI: font, size, colour with inline colour marks, alignment, wrapping, line spacing and an
// optional outline or shadow. Its picture is made again only when something that shows changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/text_layout.h"
#include "platform/ui/widget.h"

namespace wk {

class Font;
class Texture;

class Label final : public ComponentT<Label, Widget> {
public:
    enum class Overflow {
        ResizeFreely,   // one line per "\n"; the widget takes the printed size
        ResizeHeight,   // wraps at the width; the widget takes the printed height
        ShrinkContent,  // wraps at the width (unless single-line) and shrinks the size until the text fits
        ClampContent,   // wraps at the width; lines below the height are left out
    };
    enum class Alignment { Automatic, Left, Center, Right };
    enum class Effect { None, Shadow, Outline };

    std::string text;
    // nullptr: the font of the scene's language (Fonts::Current). A font lacking some character of the text gives way
    // to one that has them all.
    Font* font = nullptr;
    int fontSize = 32;
    // Extra pixels between lines.
    int spacingY = 0;
    Overflow overflow = Overflow::ResizeFreely;
    // Automatic follows the pivot: left, centred or right.
    Alignment alignment = Alignment::Automatic;
    // With ShrinkContent: false keeps the text on one line.
    bool multiLine = true;
    Effect effect = Effect::None;
    Color effectColor = Color::black();
    // Outline thickness or shadow offset, in pixels.
    float effectDistance = 2.f;

    // The size of the text as drawn (widest line, all lines), laid out now if needed.
    Vector2 printedSize();
    float printedWidth() { return printedSize().x; }
    // Where the text is drawn, in local units (the printed size placed by the alignment and the pivot).
    Rect printedRect();
    // The size the text is drawn at (smaller than fontSize when ShrinkContent had to shrink it).
    int printedFontSize();
    // The font the text is drawn with (the fallback when `font` lacks characters).
    Font* printedFont();
    // How many times the text picture was made.
    int renderCount() const { return renderCount_; }
    // Lays the text out when something changed; ResizeFreely and ResizeHeight labels take their size here.
    void UpdateLayout();
    // The player's text size, applied to every label's fontSize (1 = as built). Labels lay out again on their
    // next draw; a box that cannot hold the larger text shrinks it back as its overflow says.
    static void SetTextScale(float scale);
    static float TextScale();

    void Draw(RenderContext& context) override;
    // The text as set (colour marks included), for scene dumps.
    std::string DebugText() const override { return text; }
    // A label has no sprite: an animation's sprite key leaves it as it is.
    void SetSpriteName(std::string_view) override {}

private:
    // What the layout was made from, the text aside (kept apart so that comparing it copies nothing).
    struct Key {
        Font* font;
        int fontSize, spacingY;
        float textScale;
        Overflow overflow;
        bool multiLine;
        float width, height;
        float r, g, b;
        Alignment alignment;
        Effect effect;
        Color effectColor;
        float effectDistance;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    Alignment ResolvedAlignment() const;
    void Rasterize();
    // Shows new pixels (null when the renderer needs none), in the current picture when the renderer can.
    void ShowPicture(int width, int height, const uint8_t* rgba);

    std::optional<Key> key_;
    std::string laidOutText_;
    // Kept between layouts so that a changing text (a count, a damage number) needs no new memory.
    std::vector<ColoredChar> chars_;
    std::vector<Color> markColors_;
    TextLayout layout_;
    TextLayout shrinkBest_, shrinkTry_;
    Font* printedFont_ = nullptr;
    int printedSize_ = 0;
    bool pictureStale_ = true;
    std::shared_ptr<Texture> picture_;
    int margin_ = 0;
    // Pixels of ink a colour run puts past the laid-out width (the picture is that much wider on the right).
    int overhang_ = 0;
    int renderCount_ = 0;
};

}  // namespace wk
