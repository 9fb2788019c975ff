#pragma once
#include <string>
#include <string_view>

namespace wk::art {

// An sRGB colour with components 0..255; parsing and the shade rules the whole art set shares.
struct Colour final {
    int r = 0;
    int g = 0;
    int b = 0;

    // Parses "#rrggbb" or "#rgb"; returns false and leaves out untouched on anything else.
    static bool Parse(std::string_view text, Colour& out);
    // Returns "#rrggbb".
    std::string Hex() const;
    // Returns the colour mixed towards other by t (0 = this, 1 = other).
    Colour Mix(const Colour& other, double t) const;
    // Returns the shadow tone: darker and nudged towards a cool violet, so shadows never look muddy.
    Colour Shade(double amount = 1.0) const;
    // Returns the highlight tone: lighter and nudged towards warm cream.
    Colour Light(double amount = 1.0) const;
};

}  // namespace wk::art
