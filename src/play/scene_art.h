#pragma once
// Fallback pictures for the pool templates: the shipped picture when there is one, else a drawn stand-in of the
// same kind, so a template never draws an empty quad while a picture is missing; and a plain white fill.
#include <memory>
#include <string_view>

namespace wk {

class Texture;

namespace SceneArt {
// What a stand-in looks like.
// White is no stand-in but a plain fill (the dimmed backdrop of the panels).
enum class Kind { Panel, GoButton, PotionButton, SkillButton, HpFill, White, Monster, Coin, Gem, Key };

// The texture at a resource path ("texture/character/Knight M_1"), or a stand-in of the kind.
std::shared_ptr<Texture> TextureOr(std::string_view path, Kind standIn);
// The sprite of a name ("tile3"), or a stand-in of the kind.
std::shared_ptr<Texture> SpriteOr(std::string_view name, Kind standIn);
// The stand-in picture of a kind (made once).
std::shared_ptr<Texture> StandIn(Kind kind);
}  // namespace SceneArt

}  // namespace wk
