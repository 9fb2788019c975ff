/*
 * Walks the chunks of a RIFF file in order and returns the first problem as text. The walk ends
 * successfully at the first non-empty "data" chunk that follows an accepted "fmt " chunk, so
 * nothing after the samples is looked at. Every size is compared with the bytes left before a
 * chunk's body is read.
 */
#include "platform/audio/wav_header.h"

#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/quoted_excerpt.h"

namespace wk {
namespace {

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFmtMinimum = 16;
constexpr std::uint32_t kMaxChannels = 8;
constexpr std::uint32_t kMaxRate = 384000;
constexpr std::uint32_t kMaxBitsPerSample = 64;

// Lowest byte first: 44 AC 00 00 gives 0xAC44, or 44100. Callers check the range beforehand, and
// count must not exceed 4.
std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
    return value;
}

bool TagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The size check comes first because the reads below reach byte 15. A bit depth of 0 passes; only
// values above 64 are refused.
std::optional<std::string> FormatProblem(std::span<const std::uint8_t> fmt) {
    if (fmt.size() < kFmtMinimum)
        return fmt::format("a \"fmt \" chunk of {} bytes, fewer than {}", fmt.size(), kFmtMinimum);
    const std::uint32_t channels = Little(fmt, 2, 2);
    const std::uint32_t rate = Little(fmt, 4, 4);
    const std::uint32_t bits = Little(fmt, 14, 2);
    if (channels == 0 || channels > kMaxChannels) return fmt::format("{} channels", channels);
    if (rate == 0 || rate > kMaxRate) return fmt::format("a sample rate of {} Hz", rate);
    if (bits > kMaxBitsPerSample) return fmt::format("{} bits a sample", bits);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WavHeaderProblem(std::span<const std::uint8_t> bytes) {
    if (!TagAt(bytes, 0, "RIFF")) return std::nullopt;
    if (!TagAt(bytes, 8, "WAVE")) return std::string("a RIFF file that is not WAVE");
    bool sawFormat = false;
    // With a 16-byte "fmt " chunk at 12, the body starts at 20 and the next chunk at 36. A 5-byte
    // body there would end at 25 and move on to 26.
    for (std::size_t at = kRiffHeader; at < bytes.size();) {
        if (at + kChunkHeader > bytes.size()) return fmt::format("truncated inside a chunk header at byte {}", at);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        // Cannot wrap below zero, since the whole chunk header was just found to fit.
        const std::size_t remaining = bytes.size() - body;
        const bool isData = TagAt(bytes, at, "data");
        if (size > remaining) {
            const std::string_view tag(reinterpret_cast<const char*>(bytes.data() + at), 4);
            return fmt::format("truncated: the {} chunk claims {} bytes, {} remain", QuotedExcerpt(tag), size,
                               remaining);
        }
        if (TagAt(bytes, at, "fmt ")) {
            if (auto problem = FormatProblem(bytes.subspan(body, size))) return problem;
            sawFormat = true;
        } else if (isData) {
            if (!sawFormat) return std::string("a \"data\" chunk before the \"fmt \" chunk");
            if (size == 0) return std::string("no samples");
            return std::nullopt;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    // Reached when the chunks run out without a "data" chunk.
    return std::string(sawFormat ? "no \"data\" chunk" : "no \"fmt \" chunk");
}

}  // namespace wk
