// Every picture the game asks for by name or by folder exists in the built assets, with the counts and the
// folder order the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/table_loaders.h"

namespace wk {
namespace {

namespace fs = std::filesystem;

// Pictures are looked up in the asset folder given by the build, while ReadShipped takes the
// tables from the source tree.
const fs::path kAssets = WENDELKIN_ASSET_DIR;

// A file that cannot be opened gives empty text rather than an error, so callers have to check
// what the table loader makes of it.
std::string ReadShipped(const std::string& name) {
    std::ifstream in(fs::path(WENDELKIN_SOURCE_DIR) / "assets" / "data" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasPicture(const std::string& resource) { return fs::is_regular_file(kAssets / (resource + ".png")); }

// Returns all the absent names rather than stopping at the first, so comparing the result with an
// empty list prints everything that is missing in one run.
std::vector<std::string> Missing(const std::vector<std::string>& resources) {
    std::vector<std::string> missing;
    for (const auto& r : resources) {
        if (!HasPicture(r)) missing.push_back(r);
    }
    return missing;
}

// The pictures of exactly this folder (never a folder whose name merely starts the same), as resource paths
// sorted by file name: the order a folder load hands them to the game.
std::vector<std::string> ListFolder(const std::string& folder) {
    // The iterator does not go into subfolders and returns entries in no particular order, hence
    // the sort below. A folder that does not exist makes it throw.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            names.push_back(entry.path().stem().string());
    }
    // Plain character order: 0_closed comes before 1_open, but an unpadded 10 would come before 2.
    // Numbered names whose position matters therefore need leading zeros, as map_08 has.
    std::sort(names.begin(), names.end());
    for (auto& n : names) n = folder + "/" + n;
    return names;
}

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Reads width and height from the PNG header (IHDR follows the 8-byte signature and 8 bytes of chunk head).
PngSize ReadPngSize(const std::string& resource) {
    // 24 bytes are just enough: signature in 0 to 7, chunk length and type in 8 to 15, width in 16
    // to 19, height in 20 to 23.
    std::ifstream in(kAssets / (resource + ".png"), std::ios::binary);
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // PNG stores numbers with the highest byte first: 00 00 05 A0 is 5 * 256 + 160 = 1440. Each
    // byte is widened to unsigned before the shift, since a byte of 128 or more shifted by 24
    // would not fit a signed int.
    auto word = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    // A missing or too short file fails the read and gives 0 by 0, a size no case expects.
    return in ? PngSize{word(16), word(20)} : PngSize{};
}

// Checks both directions: each path in the table must exist, and the file count must be twice the
// row count, so a leftover picture fails too. This counts on rows not sharing pictures: ten
// monsters need twenty different files.
TEST(AssetNames, EveryMonsterRowHasBothFramesAndNothingElse) {
    auto table = LoadMonsterData(ReadShipped("monster.csv"), "monster.csv");
    ASSERT_TRUE(table.Ok()) << table.Error().Message();
    std::vector<std::string> wanted;
    for (const auto& monster : table.Value()) {
        wanted.push_back(monster.texture1Path);
        wanted.push_back(monster.texture2Path);
    }
    EXPECT_EQ(Missing(wanted), std::vector<std::string>{});
    EXPECT_EQ(ListFolder("texture/monster").size(), 2 * table.Value().size());
}

// Works like the monster test with one picture per row, so two items pointing at the same file
// would also upset the count.
TEST(AssetNames, EveryItemRowHasItsPictureAndNothingElse) {
    auto table = LoadItemData(ReadShipped("item.csv"), "item.csv");
    ASSERT_TRUE(table.Ok()) << table.Error().Message();
    std::vector<std::string> wanted;
    for (const auto& item : table.Value()) wanted.push_back(item.itemTexturePath);
    EXPECT_EQ(Missing(wanted), std::vector<std::string>{});
    EXPECT_EQ(ListFolder("texture/item").size(), table.Value().size());
}

// These paths come from no table, so the list is kept here by hand. A picture that is renamed,
// added or dropped has to be changed here as well.
TEST(AssetNames, FixedPathsAndSpriteNamesExist) {
    std::vector<std::string> wanted;
    for (const char* base : {"Knight M", "Sorcerer", "Lunar_Knight M", "Lunar_Sorcerer", "Princess", "Angel"}) {
        for (const char* frame : {"_1", "_2"}) wanted.push_back(std::string("texture/character/") + base + frame);
    }
    wanted.push_back("texture/bonfire/bonfire_1");
    wanted.push_back("texture/bonfire/bonfire_2");
    for (int n = 1; n <= 20; ++n) wanted.push_back("texture/artifact/" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) {
        // Pads the number to three digits: 9 becomes 009 and 10 becomes 010.
        wanted.push_back(std::string("texture/map_nocolor/menu_background_") + (n > 9 ? "0" : "00") +
                         std::to_string(n));
    }
    for (int k = 1; k <= 9; ++k) wanted.push_back("sprite/coin_" + std::to_string(k));
    for (int n = 1; n <= 10; ++n) wanted.push_back("sprite/tile" + std::to_string(n));
    for (const char* name :
         {"gem",           "key",          "key_used",      "potion_hp",  "potion_mp",      "fireball",
          "panel",         "panel_dark",   "tab",           "bar_frame",  "bar_fill_hp",    "bar_fill_mp",
          "minibar_frame", "minibar_fill", "pip",           "pip_empty",  "SelectedBox",    "lock",
          "Undefined",     "slot",         "speech_bubble", "message_bg", "protect_bubble", "button_go",
          "weather_rain",  "weather_snow", "fx/lightning",  "fx/ghost",   "fx/explosion",   "fx/heal_plus",
          "fx/dust",       "fx/raindrop",  "fx/snowflake"}) {
        wanted.push_back(std::string("sprite/") + name);
    }
    EXPECT_EQ(Missing(wanted), std::vector<std::string>{});
}

// A folder load identifies pictures by position, so a new file that sorts earlier would shift the
// ones after it. The sizes are asserted before indexing, because reading past the end would be
// undefined.
TEST(AssetNames, FolderLoadsHaveTheirCountsAndOrder) {
    const auto deco = ListFolder("texture/deco");
    ASSERT_EQ(deco.size(), 5u);
    EXPECT_EQ(deco[0], "texture/deco/0_lantern") << "kind 0 must be the lamp that can explode";

    const auto chest = ListFolder("texture/chest");
    ASSERT_EQ(chest.size(), 2u);
    EXPECT_EQ(chest[0], "texture/chest/0_closed");
    EXPECT_EQ(chest[1], "texture/chest/1_open");

    const auto maps = ListFolder("texture/map");
    // More maps may be added, provided they sort after map_08 and leave it at index 7.
    ASSERT_GE(maps.size(), 8u);
    EXPECT_EQ(maps[7], "texture/map/map_08") << "the eighth map carries the secret spot";
    // Menu backgrounds belong in map_nocolor; one placed here would be picked up as a road map.
    for (const auto& m : maps) EXPECT_EQ(m.find("menu_background"), std::string::npos) << m;
    EXPECT_EQ(ListFolder("texture/map_nocolor").size(), 12u);
}

TEST(AssetNames, PicturesAreBakedAtTheSizesTheSceneDrawsThem) {
    struct Case {
        const char* resource;
        std::uint32_t width;
        std::uint32_t height;
    };
    // Twice the canvas pixels they cover: monsters 128 units, dragons 256, ground tiles 1295 units wide,
    // menu backgrounds the whole portrait screen.
    const Case cases[] = {
        {"texture/monster/Slime_1", 256, 256},
        {"texture/monster/Red Dragon_1", 512, 512},
        {"texture/monster/Ancient Dragon_2", 512, 512},
        {"texture/character/Knight M_1", 256, 256},
        {"sprite/tile1", 1440, 360},
        {"sprite/tile10", 1440, 360},
        {"texture/map/map_08", 2880, 800},
        {"texture/map_nocolor/menu_background_012", 1440, 2560},
    };
    for (const auto& c : cases) {
        // An unreadable picture comes back as 0 by 0 and fails both checks under its own name, and
        // the remaining cases still run.
        const PngSize size = ReadPngSize(c.resource);
        EXPECT_EQ(size.width, c.width) << c.resource;
        EXPECT_EQ(size.height, c.height) << c.resource;
    }
}

}  // namespace
}  // namespace wk
