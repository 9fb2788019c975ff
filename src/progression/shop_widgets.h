#pragma once
// Small reads and writes on the shop's widgets, found by child path.
#include <string_view>

#include "platform/core/math.h"

namespace wk {

class GameObject;

namespace ShopWidgets {
// The child at a "A/B" path, or nullptr.
GameObject* Child(GameObject* parent, std::string_view path);
void Show(GameObject* object, bool shown);
// The label text and colour of the child at the path.
void SetText(GameObject* parent, std::string_view path, std::string_view text);
void SetTextColor(GameObject* parent, std::string_view path, Color colour);
// The tint of the object's own sprite.
void SetTint(GameObject* object, Color colour);
}  // namespace ShopWidgets

}  // namespace wk
