// Every file the game reads, damaged on purpose: each gives a clear, short error and never a crash or a
// memory spike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_binary.h"
#include "data/csv_reader.h"
#include "data/table_loaders.h"
#include "platform/audio/wav_header.h"
#include "platform/core/image_header.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/input/input_script.h"
#include "support/temp_folder.h"

namespace wk {
namespace {

// No raw control byte reaches a terminal, and the line stays short whatever the input held.
void ExpectShortAndClean(const std::string& message) {
    EXPECT_LT(message.size(), 300u) << message.substr(0, 300);
    EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char c) {
        // Where char is signed, a UTF-8 byte of 0x80 or more is negative and would count as a
        // control byte without the cast.
        return static_cast<unsigned char>(c) < 0x20;
    })) << message.substr(0, 300);
}

TEST(DamagedTables, RaggedGridCostsWhatItHoldsNotLinesTimesWidestLine) {
    // 40 KB: once a 20001 x 20002 rectangle of cells, about 16 GB.
    const std::string text = std::string(20000, ',') + std::string(20000, '\n');
    // The 20000 commas store cells 0 to 19999 of the first line, and the empty lines store none,
    // so the count stays at 20000 although Columns() times Lines() is about 400 million.
    const CsvGrid grid = CSVReader::SplitCsvGrid(text);
    EXPECT_EQ(grid.Columns(), 20001);
    EXPECT_EQ(grid.Lines(), 20002);
    EXPECT_EQ(grid.CellCount(), 20000u);
    // A stored empty field reads as an empty string, while a place its line never reached reads as
    // nullopt.
    EXPECT_EQ(grid.At(19999, 0), std::optional<std::string>(""));
    EXPECT_EQ(grid.At(0, 1), std::nullopt);
    const auto load = LoadItemData(text, "item.csv");
    ASSERT_FALSE(load.Ok());
    EXPECT_EQ(load.Error().Message(), "item.csv:1:1: expected a whole number for id, found an empty cell");
}

TEST(DamagedTables, OversizedTablesCellsAndBinaryBytesGiveShortEscapedErrors) {
    const std::string bigCell(Resources::kMaxTextBytes - 100, 'x');
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {std::string(Resources::kMaxTextBytes + 1, ','),
         "monster.csv:0:0: expected a table of at most 1048576 bytes, found 1048577"},
        // What the game hands over for a file the reader refused: no cell of it is blamed.
        {"",
         "monster.csv:0:0: expected the table's text, found none (the file is missing, unreadable or over "
         "1048576 bytes)"},
        {bigCell + ",name",
         "monster.csv:1:1: expected a whole number for id, found \"" + std::string(40, 'x') + "...\" (1048476 bytes)"},
        {std::string("1\x01\x00\x1b[31m\"x\\", 11) + ",name",
         "monster.csv:1:1: expected a whole number for id, found \"1\\x01\\x00\\x1b[31m\\\"x\\\\\""},
    };
    for (const auto& c : cases) {
        const auto load = LoadMonsterData(c.text, "monster.csv");
        ASSERT_FALSE(load.Ok());
        EXPECT_EQ(load.Error().Message(), c.expected);
        ExpectShortAndClean(load.Error().Message());
    }
}

TEST(DamagedTables, TextAssetsPastTheLimitAreRefusedWithOneErrorLine) {
    test::TempFolder root;
    Resources::SetRoot(root.Path().string());
    // The temporary ofstream creates an empty file, the comma operator passes on its path, and
    // resize_file extends it to one byte over the limit without writing the content.
    std::filesystem::resize_file((std::ofstream(root.File("localization.csv")), root.File("localization.csv")),
                                 Resources::kMaxTextBytes + 1);
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("localization.csv"), std::nullopt);
    EXPECT_TRUE(log.Contains("is 1048577 bytes, over the limit of 1048576; not read"));
    // The root is static and outlives the test, so it is set back before later tests load
    // anything.
    Resources::SetRoot(".");
}

// The game started on content whose monster table is past the limit: it stops and says that, and only that
// (no second error blaming a table that was never read).
TEST(DamagedTables, AnOversizedShippedTableStopsTheGameWithOneMessage) {
    namespace fs = std::filesystem;
    test::TempFolder root;
    const fs::path shipped(WENDELKIN_ASSET_DIR), assets = root.Path() / "assets";
    fs::create_directories(assets / "data");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "data") fs::create_symlink(entry.path(), assets / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "data"))
        if (entry.path().filename() != "monster.csv")
            fs::create_symlink(entry.path(), assets / "data" / entry.path().filename());
    const fs::path monsters = assets / "data" / "monster.csv";
    std::ofstream{monsters};
    fs::resize_file(monsters, Resources::kMaxTextBytes + 1);

    const test::RunResult run =
        test::RunWendelkin("--headless --frames 5 --scene MainScene --log-level warning --assets '" + assets.string() +
                           "' --data-dir '" + root.File("data") + "'");
    EXPECT_NE(run.exitCode, 0);
    std::istringstream lines(run.output);
    int said = 0;
    for (std::string line; std::getline(lines, line); ++said)
        EXPECT_NE(line.find("monster.csv is 1048577 bytes, over the limit of 1048576; not read"), std::string::npos)
            << run.output;
    EXPECT_GT(said, 0);
}

std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    // The PNG signature, then the IHDR chunk with its length of 13. The two sides follow with the
    // high byte first, so 4097 becomes 0, 0, 16, 1.
    std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(side >> shift));
    // Bit depth 8 and colour type 6 (RGBA), three zero method bytes, then four zeros in place of
    // the checksum. The 4096 x 4096 case is accepted with it, so the header check does not depend
    // on the checksum.
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

TEST(DamagedPictures, HeaderSizeIsCheckedBeforeAnyDecoding) {
    // The limit holds for each side, not for the area: 4097 x 1 is refused although it has few
    // pixels. PNG allows sides from 1 to 2^31 - 1, so 0 and 0xffffffff count as impossible rather
    // than too large.
    const struct {
        std::vector<std::uint8_t> bytes;
        std::optional<std::string> problem;
    } cases[] = {
        {PngHeader(4096, 4096), std::nullopt},
        {PngHeader(65536, 65536), "65536 x 65536 pixels, over the limit of 4096 x 4096"},
        {PngHeader(4097, 1), "4097 x 1 pixels, over the limit of 4096 x 4096"},
        {PngHeader(0, 10), "a PNG header with an impossible size"},
        {PngHeader(0xffffffffu, 1), "a PNG header with an impossible size"},
        {{'G', 'I', 'F', '8', '9', 'a'}, "not a PNG"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImageHeaderProblem(c.bytes), c.problem);

    test::TempFolder root;
    Resources::SetRoot(root.Path().string());
    // The file holds only these 33 bytes and no picture data, so the logged size can come only
    // from the header.
    const auto huge = PngHeader(65536, 65536);
    std::ofstream(root.File("giant.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    std::filesystem::create_directory(root.File("folder.png"));
    LogCapture log;
    EXPECT_EQ(Resources::LoadTexture("giant"), nullptr);
    EXPECT_TRUE(log.Contains("giant.png is not used: 65536 x 65536 pixels, over the limit"));
    EXPECT_EQ(Resources::LoadTexture("folder"), nullptr);  // a folder opens as a file of absurd size
    Resources::SetRoot(".");
}

// dataBytes is what the header claims and samplesWritten is how many bytes really follow, so a
// case can make the two disagree.
std::vector<std::uint8_t> Wav(std::uint16_t channels, std::uint32_t rate, std::uint32_t dataBytes,
                              std::size_t samplesWritten) {
    std::vector<std::uint8_t> out;
    auto tag = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    auto u32 = [&](std::uint32_t v) {
        // WAV numbers are stored low byte first, the reverse of the PNG sides above.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
    };
    tag("RIFF");
    // 36 covers the rest of the header: 4 for "WAVE", 24 for the "fmt " chunk and 8 for the "data"
    // chunk's own header. With a claim of 0xffffffff the sum wraps to 35, yet the expected error
    // still names the data chunk.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // Format 1 is plain PCM. With 16-bit samples a frame takes channels x 2 bytes, so mono at 8000
    // Hz gives 16000 bytes per second.
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    // resize appends zero bytes, which are silence in 16-bit PCM.
    out.resize(out.size() + samplesWritten);
    return out;
}

TEST(DamagedSounds, WavHeadersAreCheckedWholeBeforeDecoding) {
    // A claim is measured against the bytes that remain: 400 claimed with 100 present is
    // truncated. The 0xffffffff claim would wrap if it were added to an offset in 32 bits.
    const struct {
        std::vector<std::uint8_t> bytes;
        std::optional<std::string> problem;
    } cases[] = {
        {Wav(1, 8000, 400, 400), std::nullopt},
        {Wav(1, 8000, 400, 100), "truncated: the \"data\" chunk claims 400 bytes, 100 remain"},
        {Wav(1, 8000, 0xffffffffu, 10), "truncated: the \"data\" chunk claims 4294967295 bytes, 10 remain"},
        {Wav(0, 8000, 4, 4), "0 channels"},
        {Wav(2, 0, 4, 4), "a sample rate of 0 Hz"},
        {Wav(1, 8000, 0, 0), "no samples"},
        {std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, "no \"fmt \" chunk"},
        {std::vector<std::uint8_t>{'O', 'g', 'g', 'S'}, std::nullopt},  // not a WAV: the Ogg reader judges it
    };
    for (const auto& c : cases) EXPECT_EQ(WavHeaderProblem(c.bytes), c.problem);
}

TEST(DamagedScripts, ErrorsQuoteAShortEscapedExcerpt) {
    const std::string hugeWord(1 << 20, 'z');
    // The megabyte word stands once after a frame number and once as the first word, so both error
    // paths must shorten it. The last line carries a bell and an escape byte, which must not reach
    // the message raw.
    for (const std::string& line : {"1 " + hugeWord, hugeWord, std::string("1 tap 3 \x07\x1b[2J", 13)}) {
        const auto parsed = InputScript::Parse(line);
        ASSERT_TRUE(parsed.error);
        ExpectShortAndClean(parsed.error->message);
    }
    EXPECT_EQ(InputScript::Parse("1 tap 3 \x07").error->message, "bad coordinate \"\\x07\"");
    test::TempFolder folder;
    // Load is given the folder itself, and the error has to name that cause instead of passing it
    // off as an empty script.
    const auto loaded = InputScript::Load(folder.Path());
    ASSERT_TRUE(loaded.error);
    EXPECT_NE(loaded.error->message.find("is a folder, not a script"), std::string::npos);
}

}  // namespace
}  // namespace wk
