#pragma once
// A UI picture by sprite name: plain or nine-sliced (panels and buttons), tinted, with a horizontal fill (bars).
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/widget.h"

namespace wk {

class Texture;

class UiSprite final : public ComponentT<UiSprite, Widget> {
public:
    enum class Type { Simple, Sliced };
    // The edges of a nine-slice picture that keep their size, in texture pixels.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    std::shared_ptr<Texture> texture;
    Type type = Type::Simple;
    Border border;
    // Shows the part from the left (or, inverted, from the right) up to this share of the width.
    float fillAmount = 1.f;
    bool invertFill = false;
    bool flipX = false;

    // Shows the sprite of this name (sprite/<name>.png); the name stays even when the picture is missing.
    void SetSprite(std::string_view name);
    const std::string& spriteName() const { return spriteName_; }
    // Sizes the widget to the picture (Texture::kUnitsPerPixel units a texture pixel).
    void MakePixelPerfect();

    void Draw(RenderContext& context) override;
    void SetSpriteName(std::string_view name) override { SetSprite(name); }

private:
    std::string spriteName_;
};

}  // namespace wk
