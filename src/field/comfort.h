#pragma once
// The player's comfort choices, read where they take effect. The saved option is the one source: the options
// panel writes it, the fight and the texts only read it (calm through the protected store only when its stored
// value changes, since a blow must not spend a checked read).
#include <array>
#include <cstdint>

namespace wk::Comfort {

// Calm: no white flash on a struck monster, no camera shake, no hit pause.
bool Calm();

// The text sizes offered, in percent of the size each text is built at.
inline constexpr std::array<int32_t, 3> kTextSizes{100, 125, 150};
// The saved text size, one of kTextSizes (100 when the store holds anything else).
int32_t TextSize();
// Sets every label's text scale to the saved text size.
void ApplyTextSize();

}  // namespace wk::Comfort
