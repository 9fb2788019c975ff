// Sound for real: the windowed program on SDL's disk audio driver, with the mixed output measured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace wk::test {
namespace {

struct Level {
    double rms = 0;
    int peak = 0;
};

// Runs the menu for a few seconds and measures what the mixer wrote (signed 16-bit samples).
Level MenuSound(const TempFolder& folder, const std::string& prefs) {
    // The single quotes keep a path with spaces as one shell word; the data folder and the output
    // file are quoted the same way.
    const std::string binary = std::string("'") + WENDELKIN_BINARY + "'";
    const std::string data = " --data-dir '" + folder.File("data") + "'";
    // The preference is written by a run of its own against the same data folder, so the menu run
    // below starts with it already stored. An empty string skips that run.
    if (!prefs.empty()) {
        EXPECT_EQ(std::system((binary + " prefs " + prefs + data + " >/dev/null 2>&1").c_str()), 0);
    }
    const std::string output = folder.File("mix.raw");
    const std::string run = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + output + "' " + binary +
                            " --frames 300" + data + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0);
    std::ifstream in(output, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Level level;
    const size_t samples = bytes.size() / 2;
    double sum = 0;
    for (size_t i = 0; i < samples; ++i) {
        // The low byte comes first. Going through uint8_t stops a negative char from spreading its
        // sign into the high byte: bytes 34 FF give 0xFF34, which is -204.
        const int16_t v =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
        sum += static_cast<double>(v) * v;
        level.peak = std::max(level.peak, std::abs(static_cast<int>(v)));
    }
    EXPECT_GT(samples, 44100u) << "at least a second was mixed";
    // With no samples the level is 0 instead of a division by zero.
    level.rms = samples ? std::sqrt(sum / static_cast<double>(samples)) : 0;
    return level;
}

TEST(MixedAudio, TheTitleMusicIsHeardUnclippedAndSilentWithMusicAndEffectsOff) {
    TempFolder on;
    const Level heard = MenuSound(on, "");
    EXPECT_GT(heard.rms, 300.0);
    EXPECT_LT(heard.peak, 32767) << "never clipped";
    TempFolder off;
    // This call is made for the setting it leaves in the folder, so its level is dropped. The next
    // call adds the second setting, and only then are both off.
    MenuSound(off, "set optionBGM int 0");
    const Level quiet = MenuSound(off, "set optionSFX int 0");
    EXPECT_EQ(quiet.peak, 0);
}

}  // namespace
}  // namespace wk::test
