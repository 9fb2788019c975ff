#pragma once
// PNG encoding of RGBA pixels and of what an SDL renderer's current target shows.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace wk {

// PNG bytes of straight-alpha RGBA pixels (rows packed); empty when encoding failed.
std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* rgba);
// The renderer's current target (width x height pixels from the top left) as PNG bytes; empty on failure.
std::vector<uint8_t> CaptureRendererPng(SDL_Renderer* renderer, int width, int height);
// Writes bytes to a file through SDL (creating missing parent folders); false and a log line on failure.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace wk
