/*
 * Checks how resource paths turn into textures and text, using small files written to a temporary
 * asset folder. Each test sets up its own folder and writes its files before loading them, then
 * compares names, sizes or contents with what was written. Lookups that find nothing are covered
 * too: they give an empty list, a null texture or an empty result.
 */
#include "platform/core/resources.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

// Keeps the order of the list, so comparing names also checks the sorting. Each pointer is
// dereferenced, so a null entry is not allowed.
std::vector<std::string> Names(const std::vector<std::shared_ptr<Texture>>& textures) {
    std::vector<std::string> names;
    for (const auto& t : textures) names.push_back(t->name());
    return names;
}

TEST(Resources, FolderLoadsTakeExactlyThatFolderSortedByFileName) {
    TempAssets assets;
    // map_3 is written first so that creation order differs from name order. The subfolder,
    // map_nocolor and mapx all share the "texture/map" prefix and would slip in if paths were
    // matched by prefix alone.
    for (const char* p : {"texture/map/map_3", "texture/map/map_1", "texture/map/map_2", "texture/map/deeper/not_me",
                          "texture/map_nocolor/menu_background_001", "texture/mapx"})
        assets.WriteSolidPng(p, 2, 2, 0xFFFFFFFF);
    EXPECT_EQ(Names(Resources::LoadAllTextures("texture/map")), (std::vector<std::string>{"map_1", "map_2", "map_3"}));
    EXPECT_EQ(Names(Resources::LoadAllTextures("texture/map/")), (std::vector<std::string>{"map_1", "map_2", "map_3"}));
    EXPECT_EQ(Names(Resources::LoadAllTextures("texture/map_nocolor")),
              (std::vector<std::string>{"menu_background_001"}));
    EXPECT_TRUE(Resources::LoadAllTextures("texture/none").empty());
}

TEST(Resources, TexturesByPathAreCachedAndAMissingOneIsLoggedOnce) {
    TempAssets assets;
    assets.WriteSolidPng("texture/character/Knight M_1", 6, 4, 0xFF00FFFF);
    const auto knight = Resources::LoadTexture("texture/character/Knight M_1");
    ASSERT_TRUE(knight);
    EXPECT_EQ(knight->name(), "Knight M_1");
    EXPECT_EQ(knight->width(), 6);
    EXPECT_EQ(knight->height(), 4);
    // Comparing shared pointers compares addresses, so this asks for the very same object, not an
    // equal picture.
    EXPECT_EQ(Resources::LoadTexture("texture/character/Knight M_1"), knight);

    // Capture has to begin before the first miss, since that is the one expected to log.
    LogCapture log;
    EXPECT_EQ(Resources::LoadTexture("texture/monster/Nobody_1"), nullptr);
    EXPECT_EQ(Resources::LoadTexture("texture/monster/Nobody_1"), nullptr);
    int lines = 0;
    // Each line naming the path adds 1, so a total of 1 means the second miss stayed silent.
    for (const auto& line : log.Lines()) lines += line.find("texture/monster/Nobody_1") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(Resources, SpritesAndTextAssetsByName) {
    TempAssets assets;
    assets.WriteSolidPng("sprite/coin_1", 3, 3, 0xFFFF00FF);
    assets.WriteSolidPng("sprite/fx/spark", 5, 5, 0xFFFFFFFF);
    ASSERT_TRUE(WriteFileBytes((assets.root() / "monDB.csv").string(), {'a', ',', 'b'}));
    // The widths 3 and 5 differ, so each result shows which file was read.
    EXPECT_EQ(Resources::LoadSprite("coin_1")->width(), 3);
    EXPECT_EQ(Resources::LoadFxSprite("spark")->width(), 5);
    EXPECT_EQ(Resources::LoadText("monDB"), "a,b");
    EXPECT_EQ(Resources::LoadText("monDB.csv"), "a,b");
    EXPECT_FALSE(Resources::LoadText("itemDB"));
}

}  // namespace
}  // namespace wk::test
