// Sound for real: the windowed program on SDL's disk audio driver, with the mixed output measured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace wk::test {
namespace {

struct Level {
    double rms = 0;
    int peak = 0;
};

const std::string kBinary = std::string("'") + WENDELKIN_BINARY + "'";

std::string DataDir(const TempFolder& folder) { return " --data-dir '" + folder.File("data") + "'"; }

// Stores each "KEY KIND VALUE" in the folder's save.
void SetPrefs(const TempFolder& folder, std::initializer_list<const char*> settings) {
    for (const char* setting : settings)
        EXPECT_EQ(std::system((kBinary + " prefs set " + setting + DataDir(folder) + " >/dev/null 2>&1").c_str()), 0);
}

// Runs the menu (or what `arguments` asks for) for a few seconds and measures what the mixer wrote (signed
// 16-bit samples).
Level MenuSound(const TempFolder& folder, const std::string& arguments = "") {
    const std::string& binary = kBinary;
    const std::string data = DataDir(folder);
    const std::string output = folder.File("mix.raw");
    const std::string run = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + output + "' " + binary +
                            " --frames 300 " + arguments + data + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0);
    std::ifstream in(output, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Level level;
    const size_t samples = bytes.size() / 2;
    double sum = 0;
    for (size_t i = 0; i < samples; ++i) {
        const int16_t v =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
        sum += static_cast<double>(v) * v;
        level.peak = std::max(level.peak, std::abs(static_cast<int>(v)));
    }
    EXPECT_GT(samples, 44100u) << "at least a second was mixed";
    level.rms = samples ? std::sqrt(sum / static_cast<double>(samples)) : 0;
    return level;
}

TEST(MixedAudio, TheTitleMusicIsHeardUnclippedAndSilentWithMusicAndEffectsOff) {
    TempFolder on;
    const Level heard = MenuSound(on);
    EXPECT_GT(heard.rms, 300.0);
    EXPECT_LT(heard.peak, 32767) << "never clipped";
    TempFolder off;
    SetPrefs(off, {"optionBGM int 0", "optionSFX int 0"});
    const Level quiet = MenuSound(off);
    EXPECT_EQ(quiet.peak, 0);
}

TEST(MixedAudio, TheMusicLevelReachesTheMix) {
    TempFolder full, part, none;
    SetPrefs(full, {"optionSFXVolume int 0", "optionBGMVolume int 10"});
    SetPrefs(part, {"optionSFXVolume int 0", "optionBGMVolume int 3"});
    SetPrefs(none, {"optionSFXVolume int 0", "optionBGMVolume int 0"});
    const Level loud = MenuSound(full), quiet = MenuSound(part), silent = MenuSound(none);
    EXPECT_GT(loud.rms, 300.0);
    EXPECT_GT(quiet.rms, 0.0);
    EXPECT_LT(quiet.rms, loud.rms * 0.5) << "30 % is well below full";
    EXPECT_EQ(silent.peak, 0);
}

TEST(MixedAudio, ARunStartedFirstIsHeardAndSilentWithMusicAndEffectsOff) {
    TempFolder on;
    EXPECT_GT(MenuSound(on, "--scene MainScene").rms, 100.0) << "the run loaded its clips";
    TempFolder off;
    SetPrefs(off, {"optionBGM int 0", "optionSFX int 0", "optionWeather int 0"});
    EXPECT_EQ(MenuSound(off, "--scene MainScene").peak, 0);
}

}  // namespace
}  // namespace wk::test
