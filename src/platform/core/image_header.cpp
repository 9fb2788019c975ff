/*
 * Checks the first 24 bytes of a PNG and reads its sides from them, without touching the
 * compressed data. PngHeaderSize reports what the header says, and ImageHeaderProblem turns that
 * into a reason for refusal or nullopt.
 */
#include "platform/core/image_header.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace wk {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the IHDR chunk's length and type, then width and height.
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;
// Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24.
constexpr std::size_t kHeaderBytes = 24;
constexpr std::array<std::uint8_t, 4> kHeaderChunk{'I', 'H', 'D', 'R'};
constexpr std::size_t kHeaderChunkAt = 12;

// Most significant byte first: 00 00 01 00 gives 256. Each byte is widened before the shift, since
// 0x80 << 24 would not fit an int. The caller makes sure that at + 3 is inside the span.
std::uint32_t Big32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}

bool StartsAsPng(std::span<const std::uint8_t> bytes) {
    // The length test comes first, as the comparisons and the later Big32 calls read up to byte 23
    // unchecked.
    return bytes.size() >= kHeaderBytes && std::equal(kSignature.begin(), kSignature.end(), bytes.begin()) &&
           std::equal(kHeaderChunk.begin(), kHeaderChunk.end(), bytes.begin() + kHeaderChunkAt);
}

}  // namespace

std::optional<ImageSize> PngHeaderSize(std::span<const std::uint8_t> bytes) {
    if (!StartsAsPng(bytes)) return std::nullopt;
    const std::uint32_t width = Big32(bytes, kWidthAt);
    const std::uint32_t height = Big32(bytes, kHeightAt);
    // PNG sides are at most 2^31 - 1; larger values are damage and would not fit an int.
    if (width > 0x7fffffffu || height > 0x7fffffffu) return ImageSize{-1, -1};
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<std::string> ImageHeaderProblem(std::span<const std::uint8_t> bytes) {
    const auto size = PngHeaderSize(bytes);
    if (!size) return std::string("not a PNG");
    // Catches a side of 0 and also the -1 that stands for a side too large for an int.
    if (size->width <= 0 || size->height <= 0) return std::string("a PNG header with an impossible size");
    // The casts are sound only after the sign test above. A side of 4096 passes and 4097 is
    // refused.
    if (static_cast<std::uint32_t>(size->width) > kMaxImageSide ||
        static_cast<std::uint32_t>(size->height) > kMaxImageSide)
        return fmt::format("{} x {} pixels, over the limit of {} x {}", size->width, size->height, kMaxImageSide,
                           kMaxImageSide);
    return std::nullopt;
}

}  // namespace wk
