#pragma once
// How much larger than its square a monster kind is drawn: the small kinds' pictures leave most of the square
// empty, and a crowd of them reads only when they stand about as tall as the rest.
#include <string_view>

#include "platform/core/math.h"

namespace wk {

class GameObject;

// The factor for the kind of this name (its table name); 1 for a kind drawn as its picture is.
float MonsterDrawScale(std::string_view kind);

// The touch area's size as the pooled monster was built, before any kind widened it.
Vector2 ReadTouchSize(const GameObject& monster);

// Draws the monster `factor` times its square, feet where they were. The grown picture stays inside the square's
// height (the factor only fills the empty top), so the body's box and the touch area widen by the same factor and
// keep their height, and the health bar keeps its place over it.
void ApplyMonsterDrawScale(GameObject& monster, Vector2 touchSize, float factor);

}  // namespace wk
