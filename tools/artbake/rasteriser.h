#pragma once
#include <filesystem>
#include <string>

namespace wk::art {

// Draws SVG text into an RGBA PNG of exactly width x height. Throws std::runtime_error when the SVG does not
// parse, comes out another size, or the file cannot be written.
void BakePng(const std::string& svg, int width, int height, const std::filesystem::path& file);

}  // namespace wk::art
