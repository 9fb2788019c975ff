// Item pictures: one drawing per slot type, coloured by the item's material and dressed by its tier
// (0 plain .. 4 jewelled and glowing), so a later item of a chain always looks richer than an earlier one.
#include <fmt/format.h>

#include <string>

#include "generators.h"

namespace wk::art {
namespace {

// Turns an item job into SVG text that still holds {{...}} placeholders and comment directives.
// GenerateItem reads the job's variables into a Look, picks one drawing function by item type and
// wraps the returned fragment in the canvas, the shared gradients and a group with the ink
// outline. The drawing functions return bare fragments: they refer to gradients such as url(#main)
// and inherit their stroke from that group, so they only work inside it. Their coordinates are
// fixed for a 192 unit square with its middle at 96, so changing kSize alone would not rescale the
// drawings.
constexpr int kSize = 192;

// These numbers are matched against the job's "type" variable, so renumbering them changes what
// existing jobs draw. No type is 0, so a type of 0 ends in GenerateItem's throw.
enum ItemType { kWeapon = 1, kArmor = 2, kHelmet = 3, kPants = 4, kShield = 5, kShoes = 6, kGloves = 7 };

// The job's variables, read once, so the drawing functions never touch the job. Weapon, armour and
// helmet have a separate sorceress drawing; the other types ignore that flag.
struct Look {
    int tier;
    bool sorceress;
    std::string material;
    // Set by the mere presence of "haloc" in the job, whatever its value.
    bool halo;
};

// Compares whole words, case included: "flame" does not match "Flame". An empty material matches
// none of the lists used here, so such an item gets the shape chosen by tier.
bool Is(const Look& look, std::initializer_list<const char*> words) {
    for (const char* w : words) {
        if (look.material == w) return true;
    }
    return false;
}

// Draws a gem with a highlight up and to the left, scaled with the radius: Gem(96, 104, 11) puts a
// 3.3 unit highlight at (92.15, 100.15). Text that goes through fmt needs four braces to leave the
// two of a placeholder; strings appended without fmt are written with two.
std::string Gem(double x, double y, double r) {
    return fmt::format(
        R"svg(<circle cx="{}" cy="{}" r="{}" fill="url(#gem)" stroke-width="4"/><circle cx="{}" cy="{}" r="{}" fill="{{{{white}}}}" stroke="none" opacity="0.8"/>)svg",
        x, y, r, x - r * 0.35, y - r * 0.35, r * 0.3);
}

// Weapon grip sits at (60, 140): the hero's hand holds the picture there (see docs/art-direction.md).
std::string Sword(const Look& look) {
    std::string s;
    // Runs from 92 at tier 0 to 116 at tier 4. Inside the transform the grip is the origin and the
    // blade points to negative y. A plain tier 4 tip at 124 becomes 148.8 after scaling and lands
    // near (165, 35), still inside the canvas; check this when lengthening blades.
    const int len = 92 + look.tier * 6;  // later blades are longer
    // The blade runs up and to the right at 45 degrees from the grip.
    s += R"svg(<g transform="translate(60 140) rotate(45) scale(1.2)">)svg";
    // Material is tested before tier, so a tier 0 Flame sword already has the wavy blade. Heights
    // along the special blades are fractions of len, which keeps the shape as the blade grows; the
    // minus signs stand in the path text, so the arguments stay positive.
    if (Is(look, {"Flame", "Phoenix"})) {
        s += fmt::format(
            R"svg(<path d="M-9 -14 C-16 -{0} -4 -{1} -12 -{2} L0 -{3} L12 -{2} C4 -{1} 16 -{0} 9 -14 Z" fill="url(#main)"/>)svg",
            len * 0.35, len * 0.6, len * 0.85, len + 10);
    } else if (Is(look, {"Dragon", "Obsidian", "Void", "Shadow", "Titan"})) {
        // The half width goes 14, 8, 15 on the way up, which gives the notch and the barbs below
        // the point.
        s += fmt::format(
            R"svg(<path d="M-12 -14 L-14 -{0} L-8 -{1} L-15 -{2} L0 -{3} L15 -{2} L8 -{1} L14 -{0} L12 -14 Z" fill="url(#main)"/>)svg",
            len * 0.4, len * 0.55, len * 0.8, len + 12);
    } else if (Is(look, {"Storm", "Thunder"})) {
        // Pinches from 10 to 4 between 0.45 and 0.5 of the length, then widens again, for a sharp
        // step in the edge.
        s += fmt::format(
            R"svg(<path d="M-9 -14 L-10 -{0} L-4 -{1} L-11 -{2} L0 -{3} L11 -{2} L4 -{1} L10 -{0} L9 -14 Z" fill="url(#main)"/>)svg",
            len * 0.45, len * 0.5, len * 0.9, len + 10);
    } else {
        // Half the blade's width, used on both sides of the centre line. The point takes the last
        // 16 units, from len - 8 to len + 8.
        const int w = look.tier >= 2 ? 11 : 9;
        s += fmt::format(R"svg(<path d="M-{0} -14 L-{0} -{1} L0 -{2} L{0} -{1} L{0} -14 Z" fill="url(#main)"/>)svg", w,
                         len - 8, len + 8);
    }
    // The centre line stops 8 units short of a plain blade's shoulders, and comes after the blade
    // so that it lies on top.
    s += fmt::format(R"svg(<path d="M0 -18 L0 -{}" stroke="{{{{main:l}}}}" stroke-width="3"/>)svg", len - 16);
    // guard: wider and curled at higher tiers
    const int gw = 20 + look.tier * 4;
    // Half the guard's width is 32 at tier 3 and 36 at tier 4, and the inner curve points sit at
    // half of that.
    if (look.tier >= 3) {
        s += fmt::format(
            R"svg(<path d="M-{0} -8 C-{0} -22 -{1} -14 -8 -14 L8 -14 C{1} -14 {0} -22 {0} -8 Z" fill="url(#accent)"/>)svg",
            gw, gw / 2);
    } else {
        s += fmt::format(R"svg(<rect x="-{0}" y="-16" width="{1}" height="11" rx="4" fill="url(#accent)"/>)svg", gw,
                         gw * 2);
    }
    // The grip spans y -6 to 24, so it covers the origin, which is the point the hand holds. It
    // comes after the guard to overlap its middle.
    s += R"svg(<rect x="-6" y="-6" width="12" height="30" rx="4" fill="url(#grip)"/>)svg";
    s += R"svg(<circle cx="0" cy="28" r="8" fill="url(#accent)"/>)svg";
    // The tier checks are separate ifs, not a chain, so a tier 4 sword carries the wrap and both
    // gems.
    if (look.tier >= 1) s += R"svg(<path d="M-6 2 L6 6 M-6 12 L6 16" stroke-width="3"/>)svg";
    if (look.tier >= 2) s += Gem(0, -10, 7);
    if (look.tier >= 4) s += Gem(0, 28, 5);
    // Closes the transform group opened at the top; a return added before this point would leave
    // the SVG unbalanced.
    s += "</g>";
    return s;
}

// Staves stand upright in the same grip; their heads grow from a knob to a jewelled crown.
std::string Staff(const Look& look) {
    // The shaft is stroked twice: 18 wide in the inherited ink, then 9 wide in its own colour,
    // which leaves 4.5 units of outline on each side. At y = 140 it passes x = 63.6, so it still
    // covers the grip point at (60, 140).
    std::string s =
        R"svg(<path d="M48 180 L104 36" stroke-width="18"/><path d="M48 180 L104 36" stroke="{{shaft}}" stroke-width="9"/>)svg";
    s += R"svg(<path d="M66 140 L72 124" stroke="{{accent}}" stroke-width="9"/>)svg";
    // Centre of the head, just beyond the shaft's upper end at (104, 36). The heads are placed
    // relative to it, so moving these two values moves any of them; the trims further down have
    // fixed positions.
    const double hx = 108, hy = 32;
    if (Is(look, {"Moon"})) {
        s += fmt::format(
            R"svg(<path d="M{0} {1} C{2} {3} {4} {5} {6} {7} C{8} {9} {10} {11} {0} {1} Z" fill="url(#main)"/>)svg",
            hx - 20, hy - 18, hx + 20, hy - 40, hx + 44, hy + 6, hx + 6, hy + 26, hx + 24, hy + 4, hx + 10, hy - 20);
    } else if (Is(look, {"Sun"})) {
        // Eight rays 45 degrees apart, each turned about the head's centre and stroked twice for
        // an outline. The disc of radius 18 comes last and hides their inner ends, so 12 of the 30
        // units show.
        for (int i = 0; i < 8; ++i) {
            s += fmt::format(
                R"svg(<path d="M{} {} L{} {}" stroke-width="12" transform="rotate({} {} {})"/><path d="M{} {} L{} {}" stroke="{{{{accent}}}}" stroke-width="5" transform="rotate({} {} {})"/>)svg",
                hx, hy, hx, hy - 30, i * 45, hx, hy, hx, hy, hx, hy - 30, i * 45, hx, hy);
        }
        s += fmt::format(R"svg(<circle cx="{}" cy="{}" r="18" fill="url(#main)"/>)svg", hx, hy);
    } else if (Is(look, {"Star", "Celestial", "Eternal", "Legendary"})) {
        // Mirrored points share numbered arguments: {3}, which is hy - 8, gives the height of four
        // corners. Inserting an argument shifts the later numbers.
        s += fmt::format(
            R"svg(<path d="M{0} {1} L{2} {3} L{4} {3} L{5} {6} L{7} {8} L{0} {9} L{10} {8} L{11} {6} L{12} {3} L{13} {3} Z" fill="url(#main)"/>)svg",
            hx, hy - 30, hx + 8, hy - 8, hx + 30, hx + 12, hy + 6, hx + 20, hy + 28, hy + 16, hx - 20, hx - 12, hx - 30,
            hx - 8);
    } else if (Is(look, {"Bone"})) {
        s += fmt::format(
            R"svg(<path d="M{0} {1} C{0} {2} {3} {2} {3} {1} C{3} {4} {5} {6} {5} {7} L{8} {7} C{8} {6} {0} {4} {0} {1} Z" fill="url(#main)"/><circle cx="{9}" cy="{1}" r="5" fill="{{{{ink}}}}"/><circle cx="{10}" cy="{1}" r="5" fill="{{{{ink}}}}"/>)svg",
            hx - 20, hy, hy - 26, hx + 20, hy + 12, hx + 10, hy + 18, hy + 24, hx - 10, hx - 8, hx + 8);
    } else if (look.tier == 0) {
        // From here on no material matched, and the tier alone picks the head.
        s += fmt::format(R"svg(<circle cx="{}" cy="{}" r="14" fill="url(#main)"/>)svg", hx - 2, hy + 4);
    } else if (look.tier == 1) {
        // The same crook is drawn twice, ink under shaft colour. Its placeholders are unnumbered,
        // so the coordinates are passed twice, and a change to one set must be made in the other.
        s += fmt::format(
            R"svg(<path d="M{} {} C{} {} {} {} {} {} C{} {} {} {} {} {}" fill="none" stroke-width="16"/><path d="M{} {} C{} {} {} {} {} {} C{} {} {} {} {} {}" fill="none" stroke="{{{{shaft}}}}" stroke-width="8"/>)svg",
            hx - 4, hy + 10, hx, hy - 26, hx + 40, hy - 20, hx + 30, hy + 6, hx + 22, hy + 22, hx + 8, hy + 8, hx + 16,
            hy, hx - 4, hy + 10, hx, hy - 26, hx + 40, hy - 20, hx + 30, hy + 6, hx + 22, hy + 22, hx + 8, hy + 8,
            hx + 16, hy);
    } else {
        // prongs holding a crystal
        s += fmt::format(
            R"svg(<path d="M{0} {1} C{2} {3} {4} {5} {6} {7} M{0} {1} C{8} {3} {9} {5} {10} {7}" fill="none" stroke-width="12"/><path d="M{0} {1} C{2} {3} {4} {5} {6} {7} M{0} {1} C{8} {3} {9} {5} {10} {7}" fill="none" stroke="{{{{accent}}}}" stroke-width="5"/>)svg",
            hx - 4, hy + 14, hx - 30, hy, hx - 26, hy - 20, hx - 16, hy - 30, hx + 22, hx + 26, hx + 12);
        // Comes after the prongs so that the crystal lies over them.
        s += fmt::format(R"svg(<path d="M{0} {1} L{2} {3} L{0} {4} L{5} {3} Z" fill="url(#gem)"/>)svg", hx - 2, hy - 34,
                         hx + 14, hy - 8, hy + 16, hx - 18);
    }
    if (look.tier >= 3) s += Gem(80, 104, 7);
    if (look.tier >= 4) {
        s +=
            R"svg(<path d="M74 112 C50 100 40 110 34 90 C50 94 58 88 70 98 Z M86 116 C110 120 118 110 128 128 C112 126 104 132 88 124 Z" fill="url(#accent)" stroke-width="4"/>)svg";
    }
    return s;
}

// Later shapes cover earlier ones: plate, then its lines, then the pauldrons over the shoulders,
// then the trim added by tier.
std::string Breastplate(const Look& look) {
    // A cuirass with a waist and round pauldrons, so it never reads as a shirt.
    std::string s =
        R"svg(<path d="M60 44 Q96 60 132 44 L140 96 Q136 118 124 128 L130 168 Q96 182 62 168 L68 128 Q56 118 52 96 Z" fill="url(#main)"/>)svg";
    s +=
        R"svg(<path d="M62 50 Q96 70 130 50" fill="none" stroke-width="5"/><path d="M96 66 L96 170" stroke="{{main:d}}" stroke-width="5"/>)svg";
    s += R"svg(<path d="M70 128 Q96 138 122 128" fill="none" stroke-width="6"/>)svg";
    s += R"svg(<path d="M70 150 Q96 160 122 150" fill="none" stroke="{{main:d}}" stroke-width="4"/>)svg";
    s +=
        R"svg(<path d="M60 44 C36 40 22 54 24 78 C34 86 50 84 58 74 Z M132 44 C156 40 170 54 168 78 C158 86 142 84 134 74 Z" fill="url(#main)"/>)svg";
    s +=
        R"svg(<path d="M30 62 Q42 52 56 58 M162 62 Q150 52 136 58" fill="none" stroke="{{main:l}}" stroke-width="4"/>)svg";
    if (look.tier >= 1)
        s +=
            R"svg(<path d="M26 76 C36 84 50 82 58 72 M166 76 C156 84 142 82 134 72" fill="none" stroke="{{accent}}" stroke-width="7"/>)svg";
    if (look.tier >= 2)
        s +=
            R"svg(<path d="M64 166 Q96 180 128 166" fill="none" stroke="{{accent}}" stroke-width="8"/><path d="M66 58 Q96 76 126 58" fill="none" stroke="{{accent}}" stroke-width="5"/>)svg";
    if (look.tier >= 3) s += Gem(96, 104, 11);
    if (look.tier >= 4)
        s +=
            R"svg(<path d="M40 46 L30 18 L58 40 Z M152 46 L162 18 L134 40 Z" fill="url(#accent)" stroke-width="5"/>)svg";
    return s;
}

std::string Robe(const Look& look) {
    std::string s =
        R"svg(<path d="M70 26 Q96 38 122 26 L150 50 L140 70 L132 64 L150 172 Q96 184 42 172 L60 64 L52 70 L42 50 Z" fill="url(#main)"/>)svg";
    s += R"svg(<path d="M80 30 L96 60 L112 30" fill="url(#accent)" stroke-width="5"/>)svg";
    s += R"svg(<path d="M96 60 L96 176" stroke="{{accent}}" stroke-width="6"/>)svg";
    s += R"svg(<path d="M62 96 Q96 106 130 96" fill="none" stroke="{{accent}}" stroke-width="7"/>)svg";
    if (look.tier >= 1)
        s += R"svg(<path d="M44 166 Q96 178 148 166" fill="none" stroke="{{accent}}" stroke-width="7"/>)svg";
    // Covers the crossing of the front trim at x = 96 with the sash, whose curve is at y = 101
    // there.
    if (look.tier >= 2) s += Gem(96, 100, 9);
    if (look.tier >= 3)
        s +=
            R"svg(<path d="M70 130 l6 -10 l6 10 l-6 10 Z M110 130 l6 -10 l6 10 l-6 10 Z" fill="{{accent}}" stroke-width="3"/>)svg";
    if (look.tier >= 4)
        s +=
            R"svg(<path d="M60 150 l5 -8 l5 8 l-5 8 Z M122 150 l5 -8 l5 8 l-5 8 Z M92 148 l4 -7 l4 7 l-4 7 Z" fill="{{gem}}" stroke-width="3"/>)svg";
    return s;
}

std::string Helm(const Look& look) {
    std::string s =
        R"svg(<path d="M42 120 C38 58 70 34 96 34 C122 34 154 58 150 120 L150 150 L122 150 L120 112 L72 112 L70 150 L42 150 Z" fill="url(#main)"/>)svg";
    s +=
        R"svg(<path d="M62 92 L130 92" stroke-width="10"/><path d="M62 92 L130 92" stroke="{{accent}}" stroke-width="4"/>)svg";
    if (look.tier >= 1) s += R"svg(<path d="M96 36 L96 88" stroke="{{accent}}" stroke-width="8"/>)svg";
    // The plume starts at (96, 36), the top of the ridge added at tier 1, so the two read as one
    // crest.
    if (look.tier >= 2)
        s += R"svg(<path d="M96 36 C88 12 108 2 130 8 C114 14 110 26 104 36 Z" fill="url(#accent)"/>)svg";
    if (look.tier >= 3) s += Gem(96, 70, 9);
    if (look.tier >= 4)
        s +=
            R"svg(<path d="M44 80 C24 66 20 44 30 28 C38 44 46 54 56 60 Z M148 80 C168 66 172 44 162 28 C154 44 146 54 136 60 Z" fill="url(#accent)"/>)svg";
    return s;
}

std::string Hat(const Look& look) {
    std::string s;
    if (Is(look, {"Straw"})) {
        s +=
            R"svg(<ellipse cx="96" cy="130" rx="82" ry="22" fill="url(#main)"/><path d="M56 126 C56 78 136 78 136 126 Z" fill="url(#main)"/>)svg";
        s += R"svg(<path d="M58 116 Q96 128 134 116" fill="none" stroke="{{accent}}" stroke-width="9"/>)svg";
        // A straw hat returns here, so its tier adds nothing to the drawing itself.
        return s;
    }
    // Falls from 10 at tier 0 to 2 at tier 4; as y grows downwards, the peak rises with the tier.
    const int tip = 10 - look.tier * 2;
    s += fmt::format(
        R"svg(<path d="M56 128 C70 100 84 70 90 {0} C104 {1} 130 {2} 150 {3} C128 {4} 118 {5} 138 128 Z" fill="url(#main)"/>)svg",
        40 - look.tier * 2, 20 + tip, 20 + tip, 40 + tip, 44, 70);
    // The brim follows the cone to hide its lower edge, and the band follows the brim.
    s += R"svg(<ellipse cx="96" cy="132" rx="80" ry="20" fill="url(#main)"/>)svg";
    s += R"svg(<path d="M56 122 Q96 136 138 122 L136 108 Q96 120 60 108 Z" fill="url(#accent)" stroke-width="5"/>)svg";
    // Uses the same 40 + tip as the end of the cone's curve at x = 150, so the bobble stays on the
    // point at any tier.
    if (look.tier >= 1) s += fmt::format(R"svg(<circle cx="150" cy="{}" r="8" fill="url(#accent)"/>)svg", 40 + tip);
    if (look.tier >= 2) s += Gem(96, 116, 8);
    if (look.tier >= 3)
        s +=
            R"svg(<path d="M84 80 l4 -10 l4 10 l10 2 l-8 6 l2 10 l-8 -6 l-8 6 l2 -10 l-8 -6 Z" fill="{{accent}}" stroke-width="3"/>)svg";
    if (look.tier >= 4)
        s +=
            R"svg(<path d="M104 60 l3 -7 l3 7 l7 1 l-5 4 l1 7 l-6 -4 l-6 4 l1 -7 l-5 -4 Z" fill="{{gem}}" stroke-width="2.5"/>)svg";
    return s;
}

std::string Pants(const Look& look) {
    std::string s = R"svg(<path d="M48 36 L144 36 L150 170 L108 170 L96 82 L84 170 L42 170 Z" fill="url(#main)"/>)svg";
    s += R"svg(<path d="M46 36 L146 36 L146 56 L46 56 Z" fill="url(#accent)"/>)svg";
    if (look.tier >= 1)
        s += R"svg(<path d="M52 150 L86 150 M106 150 L146 150" stroke="{{accent}}" stroke-width="8"/>)svg";
    if (look.tier >= 2)
        s +=
            R"svg(<path d="M50 96 Q66 88 82 96 L80 120 Q66 126 52 120 Z M110 96 Q126 88 142 96 L144 120 Q126 126 112 120 Z" fill="url(#accent)" stroke-width="5"/>)svg";
    // Sits in the middle of the belt, which spans y 36 to 56.
    if (look.tier >= 3) s += Gem(96, 46, 7);
    return s;
}

std::string Shield(const Look& look) {
    std::string s;
    // Tier 0 is a round shield that returns early; from tier 1 on the outline is pointed, and the
    // additions below are placed to fit that shape only.
    if (look.tier == 0) {
        s +=
            R"svg(<circle cx="96" cy="98" r="70" fill="url(#main)"/><circle cx="96" cy="98" r="52" fill="none" stroke="{{main:d}}" stroke-width="5"/>)svg";
        s +=
            R"svg(<path d="M96 28 L96 168 M26 98 L166 98" stroke="{{main:d}}" stroke-width="5"/><circle cx="96" cy="98" r="14" fill="url(#accent)"/>)svg";
        return s;
    }
    s += R"svg(<path d="M96 20 L164 40 C164 110 138 150 96 176 C54 150 28 110 28 40 Z" fill="url(#main)"/>)svg";
    s +=
        R"svg(<path d="M96 34 L150 50 C150 108 128 138 96 160 C64 138 42 108 42 50 Z" fill="none" stroke="{{accent}}" stroke-width="8"/>)svg";
    if (look.tier >= 2)
        s +=
            R"svg(<path d="M96 40 L96 156 M50 76 L142 76" stroke="{{accent}}" stroke-width="12"/><path d="M96 40 L96 156 M50 76 L142 76" stroke="{{ink}}" stroke-width="3"/>)svg";
    // Hides the crossing of the two bars, which meet at (96, 76).
    if (look.tier >= 3) s += Gem(96, 76, 12);
    if (look.tier >= 4)
        s +=
            R"svg(<path d="M28 40 L14 26 L40 30 Z M164 40 L178 26 L152 30 Z" fill="url(#accent)" stroke-width="4"/>)svg";
    return s;
}

std::string Boots(const Look& look) {
    std::string s;
    // Both boots face the same way. All parts of one are finished before the next starts, so the
    // second boot lies wholly over the first where they touch.
    for (int i = 0; i < 2; ++i) {
        const int x = i == 0 ? 20 : 92;
        s += fmt::format(
            R"svg(<path d="M{0} 40 L{1} 40 L{1} 128 L{2} 140 C{3} 148 {3} 170 {2} 170 L{0} 170 Z" fill="url(#main)"/>)svg",
            x + 8, x + 48, x + 70, x + 84);
        s += fmt::format(R"svg(<path d="M{} 40 L{} 40 L{} 58 L{} 58 Z" fill="url(#accent)" stroke-width="5"/>)svg",
                         x + 4, x + 52, x + 52, x + 4);
        if (look.tier >= 1)
            s += fmt::format(R"svg(<path d="M{} 150 L{} 150" stroke="{{{{accent}}}}" stroke-width="7"/>)svg", x + 10,
                             x + 74);
        if (look.tier >= 3) s += Gem(x + 28, 88, 6);
        if (look.tier >= 4) {
            // The wing reaches back to x - 14, which is 6 for the first boot; a start further left
            // than 14 would push it off the canvas.
            s += fmt::format(
                R"svg(<path d="M{0} 70 C{1} 60 {2} 52 {3} 40 C{4} 60 {5} 70 {0} 84 Z" fill="url(#accent)" stroke-width="4"/>)svg",
                x + 8, x - 4, x - 10, x - 14, x - 8, x);
        }
    }
    return s;
}

std::string Gauntlet(const Look& look) {
    std::string s =
        R"svg(<path d="M52 110 L52 60 C52 50 68 50 68 60 L68 44 C68 34 84 34 84 44 L84 40 C84 30 100 30 100 40 L100 46 C100 36 116 36 116 46 L116 108 C132 94 150 104 140 120 L118 150 L118 170 L60 170 L60 150 Z" fill="url(#main)"/>)svg";
    s += R"svg(<path d="M56 146 L122 146 L122 176 L56 176 Z" fill="url(#accent)"/>)svg";
    s += R"svg(<path d="M68 60 L68 96 M84 44 L84 94 M100 46 L100 94" stroke="{{main:d}}" stroke-width="4"/>)svg";
    // The centre of the cuff, which spans x 56 to 122 and y 146 to 176.
    if (look.tier >= 2) s += Gem(89, 161, 8);
    if (look.tier >= 3) s += R"svg(<path d="M52 110 L116 110" stroke="{{accent}}" stroke-width="8"/>)svg";
    if (look.tier >= 4)
        s +=
            R"svg(<path d="M60 44 L56 26 L66 40 M76 30 L76 14 L84 30 M92 28 L96 12 L100 28" fill="none" stroke="{{accent}}" stroke-width="6"/>)svg";
    return s;
}

}  // namespace

// Picks the drawing first and builds the document around it afterwards, so an unknown type throws
// before any SVG is put together. The tier is used as given, without clamping.
std::string GenerateItem(const BakeJob& job) {
    const int type = IntVar(job, "type", 0);
    // Each lookup with at is guarded by contains, so a missing owner or material gives the
    // non-sorceress look or an empty material instead of a failed lookup.
    const Look look{IntVar(job, "tier", 0), job.vars.contains("owner") && job.vars.at("owner") == "sorceress",
                    job.vars.contains("material") ? job.vars.at("material") : "", job.vars.contains("haloc")};
    std::string body;
    switch (type) {
        case kWeapon:
            body = look.sorceress ? Staff(look) : Sword(look);
            break;
        case kArmor:
            body = look.sorceress ? Robe(look) : Breastplate(look);
            break;
        case kHelmet:
            body = look.sorceress ? Hat(look) : Helm(look);
            break;
        case kPants:
            body = Pants(look);
            break;
        case kShield:
            body = Shield(look);
            break;
        case kShoes:
            body = Boots(look);
            break;
        case kGloves:
            body = Gauntlet(look);
            break;
        default:
            throw std::runtime_error(job.output + ": unknown item type " + std::to_string(type));
    }
    std::string svg = SvgOpen(kSize, kSize);
    // These settings and the gradients must stand ahead of the body that uses them. Order matters
    // too: shaft is set to wood, then bone for the Bone material, then accent at tier 4, so the
    // accent is the last one set for a tier 4 Bone staff.
    svg += R"svg(<!--set shaft=wood grip=leather--><!--if material=Bone--><!--set shaft=bone--><!--endif-->)svg";
    svg +=
        R"svg(<!--if tier=4--><!--set shaft=accent--><!--endif--><defs><!--tones main accent gem grip=leather--></defs>)svg";
    // Top-tier items and magical materials sit in a soft glow of their colour.
    if (look.halo || look.tier >= 4) {
        // Written before the item's group so that the glow lies behind it. The gradient fades to
        // nothing at the circle's rim, which stays 2 units inside the canvas.
        svg +=
            R"svg(<defs><radialGradient id="halo" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="{{haloc}}" stop-opacity="0.6"/>)svg"
            R"svg(<stop offset="100%" stop-color="{{haloc}}" stop-opacity="0"/></radialGradient></defs>)svg"
            R"svg(<circle cx="96" cy="96" r="94" fill="url(#halo)"/>)svg";
    }
    // Shapes that name no stroke or width of their own take the ink and 6 units from here; that is
    // why the gem's highlight has to say stroke="none".
    svg += R"svg(<g stroke="{{ink}}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">)svg" + body;
    // Placed after the body but inside the group, so the sparkles lie over the item and inherit
    // its outline settings.
    if (look.tier >= 4) svg += R"svg(<!--use sparkle x=160 y=30 s=1.4--><!--use sparkle x=30 y=160 s=1-->)svg";
    svg += "</g></svg>";
    return svg;
}

}  // namespace wk::art
