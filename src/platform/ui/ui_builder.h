#pragma once
// Small helpers for scene builders: UI objects on the UI layer with their widgets set up.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace wk {

class Button;
class Font;
class GameObject;
class Label;
class Scene;
class Tooltip;
class Transform;
class UiSprite;

namespace Ui {
// The root of a scene's UI: "UI Root" with "UICamera" under it; widgets go under the returned transform.
Transform& CreateRoot(Scene& scene);
// An empty UI object under a parent at a local position, on the UI layer.
GameObject& CreateObject(Transform& parent, std::string name, Vector2 position = {});
// A label (centred, resizing to its text) showing `text`.
Label& MakeLabel(Transform& parent, std::string name, Vector2 position, std::string_view text, int fontSize,
                 Color color = Color::white(), Font* font = nullptr);
// A label whose text comes from a localisation key.
Label& MakeLocalizedLabel(Transform& parent, std::string name, Vector2 position, std::string_view key, int fontSize,
                          Color color = Color::white(), Font* font = nullptr);
// A sprite of a size; with a border (texture pixels) it is nine-sliced.
UiSprite& MakeSprite(Transform& parent, std::string name, Vector2 position, std::string_view spriteName, Vector2 size,
                     float border = 0);
// A button: a nine-sliced sprite that takes presses, with a child "Label" showing the text of `labelKey`
// (none when the key is empty), calling `onClick` when clicked.
Button& MakeButton(Transform& parent, std::string name, Vector2 position, std::string_view spriteName, Vector2 size,
                   std::string_view labelKey, std::function<void()> onClick, float border = 0);
// The scene's tooltip: a nine-sliced background with a wrapping label, hidden until shown.
Tooltip& MakeTooltip(Transform& parent, std::string_view spriteName, float border = 0, float maxWidth = 560);
}  // namespace Ui

}  // namespace wk
