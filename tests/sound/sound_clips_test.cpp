#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "synth/mixdown.h"
#include "synth/wav_file.h"

namespace wk {
namespace {

// Decides which length limit applies and whether the seam is tested. It is set by hand, since the
// name does not settle it: sfx_bgm_game_over_01 shares its prefix with the music but is a stinger,
// so it has a longest length instead of a shortest one.
enum class ClipUse { kMusic, kStinger, kAmbience, kEffect };

struct ClipName {
    const char* name;
    ClipUse use;
};

// Every clip the game asks the sound manager for by name.
constexpr ClipName kClips[] = {
    {"sfx_bgm_title_01", ClipUse::kMusic},
    {"sfx_bgm_stage_01", ClipUse::kMusic},
    {"sfx_bgm_endless_01", ClipUse::kMusic},
    {"sfx_bgm_stage_boss_01", ClipUse::kMusic},
    {"sfx_bgm_breaktime", ClipUse::kMusic},
    {"sfx_bgm_good_ending_01", ClipUse::kMusic},
    {"sfx_bgm_game_over_01", ClipUse::kStinger},
    {"sfx_bgm_stage_clear_01", ClipUse::kStinger},
    {"sfx_se_ambient_rain", ClipUse::kAmbience},
    {"sfx_se_ui_shop_tab_touch_01", ClipUse::kEffect},
    {"sfx_se_ui_main_menu_select_01", ClipUse::kEffect},
    {"sfx_se_ui_shop_item_select_01", ClipUse::kEffect},
    {"sfx_se_ui_spend_gem_01", ClipUse::kEffect},
    {"sfx_se_ui_spend_money_01", ClipUse::kEffect},
    {"sfx_se_ui_addoption_01", ClipUse::kEffect},
    {"sfx_se_get_gold_01", ClipUse::kEffect},
    {"sfx_se_get_crystal_01", ClipUse::kEffect},
    {"sfx_se_get_chest_key_01", ClipUse::kEffect},
    {"sfx_se_get_potion_01", ClipUse::kEffect},
    {"sfx_se_get_artifact_event_01", ClipUse::kEffect},
    {"sfx_se_get_artifact_01", ClipUse::kEffect},
    {"sfx_se_normal_hit_01", ClipUse::kEffect},
    {"sfx_se_normal_hit_02", ClipUse::kEffect},
    {"sfx_se_normal_hit_03", ClipUse::kEffect},
    {"sfx_se_fireball_01", ClipUse::kEffect},
    {"sfx_se_fireball_02", ClipUse::kEffect},
    {"sfx_se_fireball_03", ClipUse::kEffect},
    {"sfx_se_skill_effect_01", ClipUse::kEffect},
    {"sfx_se_skill_effect_02", ClipUse::kEffect},
    {"sfx_se_midair_effect_01", ClipUse::kEffect},
    {"sfx_se_midair_hit_effect_01", ClipUse::kEffect},
    {"sfx_se_midair_hit_effect_02", ClipUse::kEffect},
    {"sfx_se_monster_dead_effect_01", ClipUse::kEffect},
    {"sfx_se_boss_dead_effect_01", ClipUse::kEffect},
    {"sfx_se_explosion_01", ClipUse::kEffect},
    {"sfx_se_protect_01", ClipUse::kEffect},
    {"sfx_se_offprotect_01", ClipUse::kEffect},
    {"sfx_se_use_potion_01", ClipUse::kEffect},
    {"sfx_se_pc_dead_effect_01", ClipUse::kEffect},
    {"sfx_se_boss_appearance_effect_01", ClipUse::kEffect},
    {"sfx_se_angel_appear", ClipUse::kEffect},
    {"sfx_se_touch_angel_01", ClipUse::kEffect},
    {"sfx_se_treasure_chest_01", ClipUse::kEffect},
    {"sfx_se_pot_break_01", ClipUse::kEffect},
};

constexpr int kClipRate = 44100;
// Looping uses have a minimum length and one-shot uses a maximum. At kClipRate, 45 seconds is
// 1,984,500 samples and the 3 second effect limit is 132,300.
constexpr double kShortestMusicSeconds = 45.0;
constexpr double kShortestAmbienceSeconds = 8.0;
constexpr double kLongestEffectSeconds = 3.0;
constexpr double kLongestStingerSeconds = 12.0;
// All clips are mastered to a peak in this band: loud enough to matter, never touching full scale.
constexpr double kLoudestPeakDbfs = -0.1;
constexpr double kQuietestPeakDbfs = -9.0;

std::filesystem::path ClipPath(const char* name) {
    return std::filesystem::path(WENDELKIN_ASSET_DIR) / "Sounds" / (std::string(name) + ".wav");
}

double Seconds(const synth::WavData& wav) {
    return static_cast<double>(wav.samples.size()) / std::max(wav.channels, 1) / wav.sample_rate;
}

bool Loops(ClipUse use) { return use == ClipUse::kMusic || use == ClipUse::kAmbience; }
// Songs are stereo; effects and the ambience, placed by the game, are mono.
int Channels(ClipUse use) { return use == ClipUse::kMusic || use == ClipUse::kStinger ? 2 : 1; }

TEST(SoundClips, EverySongIsAStereoAndEveryEffectAMono16BitWavAtAConsistentLevel) {
    for (const ClipName& clip : kClips) {
        const auto wav = synth::ReadWav(ClipPath(clip.name));
        ASSERT_TRUE(wav.has_value()) << clip.name << " is missing or not a 16-bit PCM WAV";
        EXPECT_EQ(wav->sample_rate, kClipRate) << clip.name;
        EXPECT_EQ(wav->channels, Channels(clip.use)) << clip.name;
        const double peak = synth::PeakDbfs(wav->samples);
        EXPECT_LE(peak, kLoudestPeakDbfs) << clip.name;
        EXPECT_GE(peak, kQuietestPeakDbfs) << clip.name;
    }
}

TEST(SoundClips, LengthsSuitTheirUse) {
    for (const ClipName& clip : kClips) {
        const auto wav = synth::ReadWav(ClipPath(clip.name));
        ASSERT_TRUE(wav.has_value()) << clip.name;
        const double seconds = Seconds(*wav);
        switch (clip.use) {
            case ClipUse::kMusic:
                EXPECT_GE(seconds, kShortestMusicSeconds) << clip.name;
                break;
            case ClipUse::kAmbience:
                EXPECT_GE(seconds, kShortestAmbienceSeconds) << clip.name;
                break;
            case ClipUse::kStinger:
                EXPECT_LE(seconds, kLongestStingerSeconds) << clip.name;
                break;
            case ClipUse::kEffect:
                EXPECT_LE(seconds, kLongestEffectSeconds) << clip.name;
                break;
        }
    }
}

TEST(SoundClips, LoopsJoinWithoutAJump) {
    for (const ClipName& clip : kClips) {
        if (!Loops(clip.use)) continue;
        const auto wav = synth::ReadWav(ClipPath(clip.name));
        ASSERT_TRUE(wav.has_value()) << clip.name;
        const auto& s = wav->samples;
        const auto sides = static_cast<std::size_t>(wav->channels);
        ASSERT_GT(s.size(), 2 * sides) << clip.name;
        for (std::size_t side = 0; side < sides; ++side) {
            SCOPED_TRACE(side);
            double typical = 0.0;
            for (std::size_t i = side + sides; i < s.size(); i += sides) typical += std::abs(s[i] - s[i - sides]);
            typical /= static_cast<double>(s.size() / sides - 1);
            const int first = s[side], last = s[s.size() - sides + side];
            EXPECT_LE(std::abs(last - first), 3.0 * typical) << clip.name << ": last " << last << ", first " << first;
            // A loop that starts from silence would mean the tail was not carried over the seam.
            EXPECT_NE(first, 0) << clip.name;
        }
    }
}

}  // namespace
}  // namespace wk
