#pragma once
// The player's comfort choices that change how a blow feels, read where the blow lands. The saved option is
// the one source, read through the protected store only when its stored value changes, since a blow must not
// spend a checked read.
namespace wk::Comfort {

// Calm: no white flash on a struck monster, no camera shake, no hit pause.
bool Calm();

}  // namespace wk::Comfort
