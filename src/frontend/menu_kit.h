#pragma once
// The UI kit as the front end's screens use it: outlined texts, pill and round buttons, and hidden panels
// with a dimmed backdrop and a parchment frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace wk {

class Button;
class GameObject;
class Label;
class Texture;
class Transform;
class UiSprite;

namespace MenuKit {
inline constexpr Color kInk{0.165f, 0.106f, 0.176f, 1.f};
inline constexpr Color kGoldText{1.f, 0.85f, 0.45f, 1.f};
inline constexpr Color kParchmentInk{0.30f, 0.18f, 0.10f, 1.f};

enum class Size { Large, Medium, Small };

// A plain white picture for veils and backdrops.
std::shared_ptr<Texture> White();

// A label showing the text of a localisation key, outlined in ink.
Label& Text(Transform& parent, std::string name, Vector2 position, std::string_view key, int fontSize,
            Color colour = Color::white());
// A label showing a text that is not a phrase (numbers, versions), outlined in ink.
Label& Plain(Transform& parent, std::string name, Vector2 position, std::string_view text, int fontSize,
             Color colour = Color::white());
// A pill button of the kit ("button_<colour>_<size>") with the text of a key.
Button& PillButton(Transform& parent, std::string name, Vector2 position, std::string_view colour, Size size,
                   Vector2 extent, std::string_view key, std::function<void()> onClick);
// A round button of the kit with an icon ("icon_<name>"), and a caption under it when the key is not empty.
Button& RoundButton(Transform& parent, std::string name, Vector2 position, std::string_view colour, float diameter,
                    std::string_view icon, std::string_view captionKey, std::function<void()> onClick);
// A sliced sprite of the kit.
UiSprite& Sliced(Transform& parent, std::string name, Vector2 position, std::string_view sprite, Vector2 extent,
                 float border, int depth);
// A hidden panel drawn at `depth`: a dimmed full-screen backdrop, a parchment frame and a title plate with the
// text of `titleKey` (none when empty).
GameObject& Panel(Transform& parent, std::string name, int depth, Vector2 frame, std::string_view titleKey);
// A hidden yes-or-no question drawn at `depth`: the text of `questionKey` over "Yes" and "No".
GameObject& Dialog(Transform& parent, std::string name, int depth, std::string_view questionKey,
                   std::function<void()> accept, std::function<void()> cancel);
}  // namespace MenuKit

}  // namespace wk
