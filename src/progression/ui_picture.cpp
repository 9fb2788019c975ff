/*
 * Reads and writes the texture of an object's UiTexture. Set skips a null object or one without
 * that component, and NameOf gives an empty view for both, as it does when no texture is set.
 */
#include "progression/ui_picture.h"

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_texture.h"

namespace wk {

void UiPicture::Set(GameObject* object, std::string_view path) {
    auto* picture = object ? object->GetComponent<UiTexture>() : nullptr;
    if (!picture) return;
    picture->mainTexture = path.empty() ? nullptr : Resources::LoadTexture(path);
}

std::string_view UiPicture::NameOf(const GameObject* object) {
    const auto* picture = object ? object->GetComponent<UiTexture>() : nullptr;
    return picture && picture->mainTexture ? std::string_view(picture->mainTexture->name()) : std::string_view();
}

}  // namespace wk
