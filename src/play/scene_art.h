#pragma once
// Pictures for the play scene: the shipped picture when there is one, else a drawn stand-in of the same kind,
// so the scene never draws an empty quad while art is still missing.
#include <memory>
#include <string_view>

namespace wk {

class Texture;

namespace SceneArt {
// What a stand-in looks like.
enum class Kind { Panel, Button, GoButton, PotionButton, SkillButton, BarBack, HpFill, MpFill, White, Sky, Ground, Hero, Sword, Shield, Monster, Coin, Gem, Key };

// The texture at a resource path ("texture/character/Knight M_1"), or a stand-in of the kind.
std::shared_ptr<Texture> TextureOr(std::string_view path, Kind standIn);
// The sprite of a name ("tile3"), or a stand-in of the kind.
std::shared_ptr<Texture> SpriteOr(std::string_view name, Kind standIn);
// The stand-in picture of a kind (made once).
std::shared_ptr<Texture> StandIn(Kind kind);
}  // namespace SceneArt

}  // namespace wk
