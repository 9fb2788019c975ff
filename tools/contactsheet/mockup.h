#pragma once
#include <SDL_ttf.h>

#include <filesystem>

namespace wk::sheet {

// Draws the road band at the phone's own scale (720 canvas px wide, 1 local unit = 0.555 px): a road map,
// a ground tile, the hero with a weapon and a shield hung on the documented hand points, and every monster of
// the monster table in order, four to a band. Writes mockup-NN.png pages into outDir; returns the page count.
int DrawMockups(const std::filesystem::path& assetDir, const std::filesystem::path& outDir, TTF_Font* font);

}  // namespace wk::sheet
