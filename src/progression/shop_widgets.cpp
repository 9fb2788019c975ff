#include "progression/shop_widgets.h"

#include "field/view_seam.h"
#include "platform/core/game_object.h"

namespace wk {

GameObject* ShopWidgets::Child(GameObject* parent, std::string_view path) {
    Transform* t = parent ? parent->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

void ShopWidgets::SetText(GameObject* parent, std::string_view path, std::string_view text) {
    View::SetText(Child(parent, path), text);
}

void ShopWidgets::SetTextColor(GameObject* parent, std::string_view path, Color colour) {
    View::SetTint(Child(parent, path), colour);
}

void ShopWidgets::SetTint(GameObject* object, Color colour) { View::SetTint(object, colour); }

}  // namespace wk
