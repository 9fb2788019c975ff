#pragma once
// The player's comfort choices that change how a blow feels, read where the blow lands. The saved option is
// the one source: the options panel writes it, the fight only reads it.
namespace wk::Comfort {

// Calm: no white flash on a struck monster, no camera shake, no hit pause.
bool Calm();

}  // namespace wk::Comfort
