#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "synth/envelope.h"
#include "synth/mixdown.h"
#include "synth/note_name.h"
#include "synth/sequencer.h"
#include "synth/song.h"
#include "synth/text_lines.h"
#include "synth/wav_file.h"

namespace wk::synth {
namespace {

TEST(SynthEnvelope, FollowsAttackDecaySustainRelease) {
    // Attack 0.1 s, decay 0.2 s, sustain level 0.5 and release 0.3 s, with the note let go at 1.0
    // s. The attack is a straight line, while decay and release flatten out towards their target:
    // halfway through the decay, at 0.2, a quarter of the drop remains, giving 0.5 + 0.5 * 0.25 =
    // 0.625. Halfway through the release, at 1.15, the same curve gives 0.5 * 0.25 = 0.125.
    const Envelope envelope(EnvelopeShape{0.1, 0.2, 0.5, 0.3}, 1.0);
    struct Case {
        double t;
        double level;
    };
    const Case cases[] = {{-0.1, 0.0}, {0.0, 0.0}, {0.05, 0.5},   {0.1, 1.0}, {0.2, 0.625},
                          {0.3, 0.5},  {0.9, 0.5}, {1.15, 0.125}, {1.3, 0.0}, {5.0, 0.0}};
    for (const Case& c : cases) EXPECT_NEAR(envelope.LevelAt(c.t), c.level, 1e-9) << "t = " << c.t;
    EXPECT_DOUBLE_EQ(envelope.EndTime(), 1.3);
}

TEST(SynthEnvelope, NeverSteps) {
    // Released halfway up the attack, and with no attack or release asked for at all.
    const Envelope early(EnvelopeShape{0.1, 0.2, 0.5, 0.3}, 0.05);
    const Envelope abrupt(EnvelopeShape{0.0, 0.0, 1.0, 0.0}, 0.5);
    for (const Envelope* envelope : {&early, &abrupt}) {
        double previous = envelope->LevelAt(0.0);
        EXPECT_EQ(previous, 0.0);
        for (int i = 1; i <= 44100; ++i) {
            const double level = envelope->LevelAt(i / 44100.0);
            // At 0.03 per sample a full rise from 0 to 1 takes at least 34 samples, under a
            // millisecond at 44100 Hz. The abrupt shape asks for zero times, so Envelope has to
            // supply short ramps of its own to pass.
            ASSERT_LE(std::abs(level - previous), 0.03) << "sample " << i;
            previous = level;
        }
    }
}

TEST(SynthNoteName, ReadsNotesAndRejectsOtherText) {
    struct Case {
        const char* name;
        double hz;  // 0: not a note
    };
    const Case cases[] = {{"A4", 440.0},  {"a4", 440.0},   {"C4", 261.626}, {"A#4", 466.164}, {"Bb4", 466.164},
                          {"C0", 16.352}, {"B8", 7902.13}, {"H4", 0.0},     {"C", 0.0},       {"C#", 0.0},
                          {"C10", 0.0},   {"Cx4", 0.0},    {"", 0.0},       {"C4!", 0.0}};
    for (const Case& c : cases) {
        const auto hz = NoteFrequency(c.name);
        if (c.hz == 0.0) {
            EXPECT_FALSE(hz.has_value()) << c.name;
        } else {
            ASSERT_TRUE(hz.has_value()) << c.name;
            EXPECT_NEAR(*hz, c.hz, 0.01) << c.name;
        }
    }
}

class SynthWavFile : public testing::Test {
protected:
    wk::test::TempFolder folder_;
    // Built from folder_, so it must stay declared after it: members are initialised in
    // declaration order.
    std::filesystem::path path_ = folder_.File("tone.wav");

    std::vector<unsigned char> Bytes() const {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Truncates first, so a shorter version leaves no old bytes at its end. The stream closes on
    // return, before ReadWav opens the file.
    void WriteBytes(const std::vector<unsigned char>& bytes) const {
        std::ofstream file(path_, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SynthWavFile, WritesCanonicalHeaderAndReadsBack) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 258};
    ASSERT_TRUE(WriteWav(path_, samples, 44100));
    const std::vector<unsigned char> bytes = Bytes();
    // Numbers are little-endian. 48 counts all the bytes after that field, 36 of header and 12 of
    // samples; 0xAC44 is 44100, 0x00015888 is 88200 bytes per second, and the final 12 is 6
    // samples of 2 bytes.
    const std::vector<unsigned char> header = {
        'R', 'I', 'F',  'F',  48, 0, 0,    0,    'W',  'A', 'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0,  0, 1, 0,
        1,   0,   0x44, 0xAC, 0,  0, 0x88, 0x58, 0x01, 0,   2,   0,   16,  0,   'd', 'a', 't', 'a', 12, 0, 0, 0};
    ASSERT_EQ(bytes.size(), 56u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 44), header);
    // Little-endian samples: 258 is 0x0102, -32768 is 0x8000.
    EXPECT_EQ(bytes[52], 0x00);
    EXPECT_EQ(bytes[53], 0x80);
    EXPECT_EQ(bytes[54], 0x02);
    EXPECT_EQ(bytes[55], 0x01);

    const auto wav = ReadWav(path_);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->sample_rate, 44100);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->samples, samples);
}

TEST_F(SynthWavFile, RejectsDamagedFiles) {
    ASSERT_TRUE(WriteWav(path_, std::vector<std::int16_t>(8, 100), 22050));
    const std::vector<unsigned char> good = Bytes();
    struct Case {
        const char* what;
        std::size_t offset;
        unsigned char value;
        std::size_t keep;  // bytes kept
    };
    // Offsets 20 and 34 hold the format code and the bits per sample, as in the header above. The
    // cases that only shorten the file write 'R' over the 'R' already there. The good file is 44 +
    // 16 = 60 bytes, so keeping 57 leaves 13 of the 16 sample bytes that the header promises.
    const Case cases[] = {{"not RIFF", 0, 'X', good.size()},
                          {"float format", 20, 3, good.size()},
                          {"8-bit samples", 34, 8, good.size()},
                          {"data cut short", 0, 'R', good.size() - 3},
                          {"header only", 0, 'R', 20}};
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = good;
        bytes[c.offset] = c.value;
        bytes.resize(c.keep);
        WriteBytes(bytes);
        EXPECT_FALSE(ReadWav(path_).has_value()) << c.what;
    }
    std::filesystem::remove(path_);
    EXPECT_FALSE(ReadWav(path_).has_value()) << "missing file";
}

TEST(SynthMixdown, WrapTailFoldsEverythingPastTheLoopOntoItsStart) {
    Buffer samples = {1, 2, 3, 4, 10, 20, 30, 40, 100, 200};
    // The tail wraps round as often as needed: index 0 collects indexes 4 and 8, giving 1 + 10 +
    // 100 = 111, while index 3 collects only index 7, giving 4 + 40 = 44.
    WrapTail(samples, 4);
    EXPECT_EQ(samples, (Buffer{111, 222, 33, 44}));
}

TEST(SynthMixdown, SetsThePeakAndCutsSilenceFromOneShots) {
    Buffer samples(1000, 0.0f);
    for (std::size_t i = 0; i < 200; ++i)
        samples[i] = static_cast<float>(std::sin(i * 0.3) * 4.0);  // far over full scale
    const std::vector<std::int16_t> out = FinishClip(RenderedClip{samples, 0, {}}, -6.0);
    EXPECT_NEAR(PeakDbfs(out), -6.0, 0.05);
    EXPECT_LT(out.size(), 700u);
    EXPECT_GT(out.size(), 200u);
    EXPECT_EQ(PeakDbfs({}), -120.0);
}

constexpr const char* kTinySong = R"(
tempo 120
steps 4
instrument beep
  layer
    wave sine
    env 0.002 0.05 0.6 0.8
pattern tune beep
  | . . . . C#5 - - - . . . . . . G4 - |  # sharps are notes, a '#' word starts a comment
section a tune
order a
)";

TEST(SynthSequencer, PlacesNotesOnTheGridAndLoopsWithoutASeam) {
    const Song song = ParseSong(kTinySong, "tiny.song");
    const RenderedClip clip = RenderSong(song);
    // One 4/4 bar at 120 bpm is two seconds; the first note starts on beat 2.
    ASSERT_EQ(clip.loop_length, 88200u);
    const auto first_sound = std::find_if(clip.samples.begin(), clip.samples.end(), [](float s) { return s != 0.0f; });
    EXPECT_EQ(first_sound - clip.samples.begin(), 22050 + 1);
    // The last note rings on past the end; in the finished loop it sounds over the start instead.
    EXPECT_GT(clip.samples.size(), clip.loop_length);
    // Songs are stereo: the loop is 88200 frames of two samples, left first.
    ASSERT_EQ(clip.channels(), 2);
    const std::vector<std::int16_t> loop = FinishClip(clip, -1.0);
    ASSERT_EQ(loop.size(), 2 * 88200u);
    for (std::size_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        double typical = 0.0;
        for (std::size_t i = side + 2; i < loop.size(); i += 2) typical += std::abs(loop[i] - loop[i - 2]);
        typical /= static_cast<double>(loop.size() / 2 - 1);
        const int first = loop[side], last = loop[loop.size() - 2 + side];
        EXPECT_GT(std::abs(first), 0) << "the tail should sound over the start";
        EXPECT_LE(std::abs(last - first), 3.0 * typical + 2.0);
    }
}

TEST(SynthSequencer, APannedPartIsHeardOnItsSideOnly) {
    for (const double pan : {-1.0, 1.0}) {
        SCOPED_TRACE(pan);
        std::string text = kTinySong;
        text.insert(text.find("pattern"), "  pan " + std::to_string(pan) + "\n");
        const std::vector<std::int16_t> out = FinishClip(RenderSong(ParseSong(text, "tiny.song")), -1.0);
        double left = 0, right = 0;
        for (std::size_t i = 0; i + 1 < out.size(); i += 2) left += std::abs(out[i]), right += std::abs(out[i + 1]);
        EXPECT_GT(pan < 0 ? left : right, 1000.0);
        EXPECT_EQ(pan < 0 ? right : left, 0.0);
    }
}

TEST(SynthSongParser, PointsAtTheLineOfEachMistake) {
    struct Case {
        const char* what;
        const char* body;  // lines after a header with one instrument "beep"
        const char* message;
    };
    const Case cases[] = {
        {"short bar", "pattern p beep\n| C4 . . . |\n| C4 . . |", "t.song:9: a bar of 'p' has 3 steps, expected 4"},
        {"tie after rest", "pattern p beep\n| . - . . |", "t.song:8: '-' holds a note"},
        {"not a note", "pattern p beep\n| C4 . Q4 . |", "t.song:8: 'Q4' is not a note"},
        {"unknown instrument", "pattern p drums\n| x . . . |", "t.song:7: no instrument named 'drums'"},
        {"unknown section", "pattern p beep\n| C4 . . . |\nsection a p\norder a b", "t.song:10: no section named 'b'"},
        {"no order", "pattern p beep\n| C4 . . . |", "t.song: a song needs an 'order'"},
        {"bad layer value", "pattern p beep\n| C4 . . . |\ninstrument x\n  layer\n  env 0 0 2 0", "t.song:11: sustain"},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string("tempo 100\nsteps 1\ninstrument beep\n  layer\n    wave sine\n\n") + c.body + "\n";
        try {
            ParseSong(text, "t.song");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ParseError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace wk::synth
