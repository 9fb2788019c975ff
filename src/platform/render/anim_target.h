#pragma once
// What an animation's alpha and sprite keys act on: a drawable component of the animated object implements it.
#include <string_view>

namespace wk {

class AnimTarget {
public:
    virtual ~AnimTarget() = default;
    // Opacity in 0..1, multiplied into the tint.
    virtual void SetAlpha(float alpha) = 0;
    // Shows the sprite of that name (an atlas name).
    virtual void SetSpriteName(std::string_view spriteName) = 0;
};

}  // namespace wk
