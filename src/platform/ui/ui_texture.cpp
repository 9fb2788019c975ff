/*
 * Draws the `uvRect` part of one picture stretched over the widget's rectangle, with no slicing or
 * fill.
 */
#include "platform/ui/ui_texture.h"

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/render_context.h"
#include "platform/render/texture.h"

namespace wk {

// Without a picture the size stays as it was.
void UiTexture::MakePixelPerfect() {
    if (!mainTexture) return;
    width = mainTexture->width() * Texture::kUnitsPerPixel;
    height = mainTexture->height() * Texture::kUnitsPerPixel;
}

void UiTexture::SetSpriteName(std::string_view name) { mainTexture = Resources::LoadSprite(name); }

void UiTexture::Draw(RenderContext& context) {
    if (width <= 0 || height <= 0) return;
    context.DrawRect(context.LocalToCanvas(transform()), localRect(), uvRect, color, mainTexture.get());
}

}  // namespace wk
