#pragma once
// Puts a picture by resource path on a UI picture, or clears it.
#include <string_view>

namespace wk {

class GameObject;

namespace UiPicture {
// Shows the texture at `path` on the object's UI picture; an empty path (or a missing picture) shows nothing.
void Set(GameObject* object, std::string_view path);
// The name of the picture the object shows ("" for none): an item's name, or an artifact's number.
std::string_view NameOf(const GameObject* object);
}  // namespace UiPicture

}  // namespace wk
