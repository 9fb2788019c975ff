#pragma once
#include <filesystem>
#include <vector>

#include "bake_job.h"

namespace wk::art {

// Reads a bake list: one picture per line, "output | source | WxH (or N for square) | name=value ...".
// "frames=2" on a line bakes output_1 and output_2 with frame=1 and frame=2. "#" starts a comment line.
// Throws std::runtime_error with file and line on a malformed line.
std::vector<BakeJob> ReadManifest(const std::filesystem::path& file);

// Parses "256" or "1440x360" into width and height; returns false when it is neither.
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace wk::art
