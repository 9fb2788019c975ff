#include "synth/wav_file.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace wk::synth {

namespace {
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFmtChunkSize = 16;
// The RIFF size leaves out its own tag and size field: 4 bytes for "WAVE", 24 for the format chunk
// and 8 for the data chunk's header make 36.
constexpr std::uint32_t kHeaderBytesAfterRiffSize = 36;

void PutU32(std::vector<char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<char>& out, std::uint16_t value) {
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<char>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

// Does no bounds check, so the caller must know that four bytes exist at `at`. The unsigned char
// cast keeps bytes of 0x80 and above from sign-extending over the higher bits.
std::uint32_t GetU32(const std::vector<char>& in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return value;
}
std::uint16_t GetU16(const std::vector<char>& in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}
// The length test comes first, so memcmp never reads past the end; a tag that does not fit is
// simply no match.
bool TagAt(const std::vector<char>& in, std::size_t at, std::string_view tag) {
    return at + tag.size() <= in.size() && std::memcmp(in.data() + at, tag.data(), tag.size()) == 0;
}
}  // namespace

bool WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sample_rate,
              int channel_count) {
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto channels = static_cast<std::uint16_t>(channel_count);
    const std::uint16_t block_align = channels * kBitsPerSample / 8;
    std::vector<char> out;
    out.reserve(44 + data_bytes);
    PutTag(out, "RIFF");
    PutU32(out, kHeaderBytesAfterRiffSize + data_bytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, kFmtChunkSize);
    PutU16(out, kPcmFormat);
    PutU16(out, channels);
    PutU32(out, static_cast<std::uint32_t>(sample_rate));
    PutU32(out, static_cast<std::uint32_t>(sample_rate) * block_align);
    PutU16(out, block_align);
    PutU16(out, kBitsPerSample);
    PutTag(out, "data");
    PutU32(out, data_bytes);
    for (const std::int16_t sample : samples) PutU16(out, static_cast<std::uint16_t>(sample));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

std::optional<WavData> ReadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::vector<char> in{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (in.size() < 12 || !TagAt(in, 0, "RIFF") || !TagAt(in, 8, "WAVE")) return std::nullopt;
    WavData wav;
    bool have_format = false;
    std::size_t at = 12;
    // A chunk header is 8 bytes, tag and size; a shorter remainder ends the walk and yields
    // nullopt.
    while (at + 8 <= in.size()) {
        const std::uint32_t size = GetU32(in, at + 4);
        const std::size_t body = at + 8;
        // Checked before the body is touched, so a chunk claiming more bytes than remain rejects
        // the whole file.
        if (body + size > in.size()) return std::nullopt;
        if (TagAt(in, at, "fmt ")) {
            // The size test must come first, as it guarantees the 16 bytes that the reads up to
            // offset 15 need. Longer format chunks are accepted and their extra bytes ignored.
            if (size < kFmtChunkSize || GetU16(in, body) != kPcmFormat || GetU16(in, body + 14) != kBitsPerSample) {
                return std::nullopt;
            }
            wav.channels = GetU16(in, body + 2);
            wav.sample_rate = static_cast<int>(GetU32(in, body + 4));
            have_format = true;
        } else if (TagAt(in, at, "data")) {
            if (!have_format) return std::nullopt;
            // Integer division drops an odd last byte: 5 bytes give 2 samples.
            wav.samples.resize(size / sizeof(std::int16_t));
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(GetU16(in, body + 2 * i));
            }
            return wav;
        }
        // A body at 20 with size 5 puts the next chunk at 26.
        at = body + size + (size % 2);  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace wk::synth
