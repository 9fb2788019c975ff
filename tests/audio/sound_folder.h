/*
 * Assembles WAV files byte by byte in memory and stores them in the "Sounds" folder, which the
 * constructor creates before anything can be written. WriteWav hands its bytes to WriteBytes,
 * which takes any content as it is, while CopyToneOgg copies a ready file from the source tree.
 */
#pragma once
// A throw-away asset root with a "Sounds" folder, filled with short generated WAV files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace wk::test {

class SoundFolder {
public:
    static constexpr int kRate = 8000;
    // The shipped test tone: 16538 samples at 22050 Hz.
    static constexpr double kToneOggSeconds = 16538.0 / 22050.0;

    SoundFolder() { std::filesystem::create_directories(sounds()); }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path sounds() const { return root_ / "Sounds"; }

    // A mono 16-bit PCM WAV of a quiet tone lasting `seconds`.
    void WriteWav(std::string_view name, double seconds) const {
        const auto frames = static_cast<std::uint32_t>(std::lround(seconds * kRate));
        std::vector<std::uint8_t> out;
        // Copies exactly four characters, so "fmt " needs its trailing space.
        auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
        // WAV numbers are little-endian; shifting writes the low byte first whatever the machine's
        // own order.
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            out.push_back(v & 0xff);
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        text("RIFF");
        // The RIFF size leaves out its own 8-byte header: 36 header bytes plus 2 per frame. For
        // 0.25 s that is 2000 frames and 36 + 4000 = 4036.
        u32(36 + frames * 2);
        text("WAVE");
        text("fmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(kRate);
        u32(kRate * 2);
        u16(2);
        u16(16);
        text("data");
        u32(frames * 2);
        // The sample goes through a signed type first, because converting a negative double
        // straight to unsigned is undefined.
        for (std::uint32_t i = 0; i < frames; ++i)
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * std::sin(i * 0.3))));
        WriteBytes(std::string(name) + ".wav", out);
    }
    void WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) const {
        // The temporary stream closes at the end of this statement, so the file is complete on
        // return. Binary mode keeps newline bytes from being translated.
        std::ofstream(sounds() / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The shipped Ogg Vorbis test tone, under `name`.ogg.
    void CopyToneOgg(std::string_view name) const {
        // Throws if the target already exists, so a name can be used once per folder.
        std::filesystem::copy_file(std::filesystem::path(WENDELKIN_SOURCE_DIR) / "tests/audio/data/tone.ogg",
                                   sounds() / (std::string(name) + ".ogg"));
    }

private:
    // Must stay above root_, whose initializer reads it.
    TempFolder folder_;
    std::filesystem::path root_ = folder_.Path();
};

}  // namespace wk::test
