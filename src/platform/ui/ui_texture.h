#pragma once
// A whole picture on the UI (artifact pictures, monster and item portraits), tinted.
#include <memory>
#include <string_view>

#include "platform/ui/widget.h"

namespace wk {

class Texture;

class UiTexture final : public ComponentT<UiTexture, Widget> {
public:
    // The picture; its name is what tooltips read ("1" … "20" for artifacts, the item's name for items).
    std::shared_ptr<Texture> mainTexture;
    // The part of the picture to show.
    Rect uvRect{0, 0, 1, 1};

    // Sizes the widget to the picture (Texture::kUnitsPerPixel units a texture pixel).
    void MakePixelPerfect();

    void Draw(RenderContext& context) override;
    // An animation's sprite key shows that sprite as the picture.
    void SetSpriteName(std::string_view name) override;
};

}  // namespace wk
