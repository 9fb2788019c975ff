#pragma once
// The UI kit as the service screens use it: a dimmed full-screen panel with a parchment frame and a title,
// dark plates for rows, outlined texts, kit buttons, and the texts with numbers and dates they show.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace wk {

class Button;
class GameObject;
class Label;
class Scene;
class Transform;
class UiSprite;

namespace ServiceUi {
// Draw order of the service screens: over every panel of the game, under the tooltip.
inline constexpr int kPanelDepth = 900;
inline constexpr Color kInk{0.165f, 0.106f, 0.176f, 1.f};
inline constexpr Color kGoldText{1.f, 0.85f, 0.45f, 1.f};
inline constexpr Color kSoftText{0.86f, 0.82f, 0.90f, 1.f};
inline constexpr Color kParchmentInk{0.30f, 0.20f, 0.14f, 1.f};

// The scene's UI root ("UI Root"), made when the scene has none.
Transform& RootOf(Scene& scene);
// Opens a panel named `name` (replacing one open under that name): a dimmed backdrop that stops presses, a
// parchment frame of `frameSize` with a title plate showing `title` beside `icon`, and a red
// "Close" button at the bottom that closes it (and runs `onClose`, when given). Returns the panel.
GameObject& OpenPanel(Scene& scene, std::string name, Vector2 frameSize, std::string_view title, std::string_view icon,
                      std::function<void()> onClose = {});
// Opens a question over the open panels (replacing one open under that name): `question` over a red button
// with the text of `acceptKey`, which closes it and runs `onAccept`, and "Cancel", which only closes it.
GameObject& OpenQuestion(Scene& scene, std::string name, std::string_view question, std::string_view acceptKey,
                         std::function<void()> onAccept);
// Closes (destroys) a panel or any object at the end of the frame; twice is harmless.
void Close(GameObject& object);

// A dark plate of the kit (rows, cards).
UiSprite& Plate(Transform& parent, std::string name, Vector2 position, Vector2 size, int depth = 0);
// A sprite by name, drawn at `depth`.
UiSprite& Picture(Transform& parent, std::string name, Vector2 position, std::string_view sprite, Vector2 size,
                  int depth);
// An outlined text, left-aligned when `left` (its position is then its left edge), shrunk to `maxWidth`.
Label& Text(Transform& parent, std::string name, Vector2 position, std::string_view text, int size, Color colour,
            bool left = false, float maxWidth = 0);
// A pill button of the kit ("button_<colour>_medium" or "_small") with the text of a localisation key.
Button& PillButton(Transform& parent, std::string name, Vector2 position, std::string_view colour, bool small,
                   std::string_view labelKey, std::function<void()> onClick);
// Makes a kit button `width` wide, its text with it.
void Widen(Button& button, float width);
// A round kit button with an icon.
Button& RoundButton(Transform& parent, std::string name, Vector2 position, std::string_view colour, float diameter,
                    std::string_view icon, std::function<void()> onClick, bool flipIcon = false);
// A bar of the kit showing `share` (0…1) of `width`.
void Bar(Transform& parent, std::string name, Vector2 position, float width, float share);

// The localised text of `key` with "{0}", "{1}" … replaced by `values`; never throws on odd texts.
std::string Localized(std::string_view key, std::initializer_list<std::string_view> values = {});
// A moment (ms since 1970 UTC) as local "YYYY-MM-DD HH:MM".
std::string DateText(int64_t ms);
// A whole number with thousands separated by ",".
std::string Grouped(int64_t value);
// Milliseconds as "M:SS.mmm" (hours in front when there are any).
std::string Duration(int64_t ms);
}  // namespace ServiceUi

}  // namespace wk
