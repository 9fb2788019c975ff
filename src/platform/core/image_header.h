#pragma once
// A picture's size read from its PNG header before anything decodes it, so a file that claims 65536 x 65536
// is refused instead of filling memory.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace wk {

// The longest side of a picture the game decodes.
inline constexpr std::uint32_t kMaxImageSide = 4096;

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The width and height in a PNG's header; nullopt when the bytes do not start as a PNG.
std::optional<ImageSize> PngHeaderSize(std::span<const std::uint8_t> bytes);
// Why the bytes may not be decoded as a picture: not a PNG, an empty side, or a side past kMaxImageSide;
// nullopt when they may.
std::optional<std::string> ImageHeaderProblem(std::span<const std::uint8_t> bytes);

}  // namespace wk
