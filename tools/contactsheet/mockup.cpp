/*
 * Composes preview pages in memory with SDL and saves them as PNG files. DrawMockups reads the
 * monster names once, splits them into bands and pages, and has DrawBand paint each band back to
 * front: map, ground tile, hero, shield, weapon, then labelled monsters. Later blits cover earlier
 * ones, so that order decides what hides what. Pictures that fail to load are left out without
 * stopping the page.
 */
#include "mockup.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace wk::sheet {
namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kCanvasWidth = 720;
constexpr int kBandHeight = 400;
constexpr int kBandsPerPage = 5;
constexpr int kMonstersPerBand = 4;
constexpr double kPixelsPerUnit = 720.0 / 1300.0;
constexpr double kBodyUnits = 128;
constexpr double kDragonUnits = 256;
constexpr double kWeaponUnits = 96;
constexpr double kShieldUnits = 64;
// From docs/art-direction.md: hand points and the weapon's centre, in local units from the body centre, y up.
constexpr double kWeaponCentreX = 40, kWeaponCentreY = 2;
constexpr double kShieldHandX = -19, kShieldHandY = -20;
constexpr int kGroundY = 318;  // feet line in the band
// Height of the feet within a square picture, measured from its top. The centre is at 0.5, so feet
// lie 0.461 of the size below it: about 32.7 px for a 128-unit body, which is 70.9 px tall.
constexpr double kFeetFraction = 246.0 / 256.0;

// Takes the resource path without its extension. The result is null when the image cannot be
// loaded, so test it before use.
Surface Load(const fs::path& assetDir, const std::string& resource) {
    return Surface(IMG_Load((assetDir / (resource + ".png")).string().c_str()), SDL_FreeSurface);
}

// Shrinks by halves before the final stretch, because a linear stretch blends only neighbouring
// source pixels and would skip detail in a big reduction. From 1024 px down to 70 the sizes go
// 1024, 512, 256, 128, then 70. src must not be null, and w and h must be at least 1.
Surface Smooth(SDL_Surface* src, int w, int h) {
    Surface current(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    while (current->w > 2 * w || current->h > 2 * h) {
        // The max keeps a side that is already near its target from falling below it while the
        // other side is still being halved.
        Surface half(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, current->w / 2), std::max(h, current->h / 2), 32,
                                                    SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
        SDL_SoftStretchLinear(current.get(), nullptr, half.get(), nullptr);
        current = std::move(half);
    }
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_SoftStretchLinear(current.get(), nullptr, out.get(), nullptr);
    SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    return out;
}

// Draws picture size px wide at centre (cx, cy); a missing picture is skipped.
void DrawCentred(SDL_Surface* page, SDL_Surface* picture, double cx, double cy, double width) {
    if (picture == nullptr) return;
    const int w = std::max(1, static_cast<int>(width));
    const int h = std::max(1, static_cast<int>(width * picture->h / picture->w));
    Surface scaled = Smooth(picture, w, h);
    SDL_Rect dst{static_cast<int>(cx - w / 2.0), static_cast<int>(cy - h / 2.0), w, h};
    SDL_BlitSurface(scaled.get(), nullptr, page, &dst);
}

// Takes the second comma-separated field of each line and skips lines with fewer than two commas:
// 7,"Red Dragon",40 gives Red Dragon. File order is kept, since it sets each monster's band and
// label number. A missing file gives an empty list, and then no page is drawn.
std::vector<std::string> MonsterNames(const fs::path& assetDir) {
    std::ifstream in(assetDir / "data" / "monster.csv", std::ios::binary);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find(','), second = line.find(',', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        std::string name = line.substr(first + 1, second - first - 1);
        if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
        names.push_back(name);
    }
    return names;
}

void DrawBand(SDL_Surface* page, int top, int band, const fs::path& assetDir, const std::vector<std::string>& monsters,
              TTF_Font* font) {
    const int mapIndex = band % 8 + 1, tileIndex = band % 10 + 1;
    char mapName[64], tileName[32];
    std::snprintf(mapName, sizeof mapName, "texture/map/map_%02d", mapIndex);
    std::snprintf(tileName, sizeof tileName, "sprite/tile%d", tileIndex);
    // The map panel spans two screens: the band shows its left half.
    if (Surface map = Load(assetDir, mapName)) {
        Surface scaled = Smooth(map.get(), kCanvasWidth * 2, kBandHeight);
        SDL_Rect src{0, 0, kCanvasWidth, kBandHeight}, dst{0, top, kCanvasWidth, kBandHeight};
        SDL_BlitSurface(scaled.get(), &src, page, &dst);
    }
    if (Surface tile = Load(assetDir, tileName)) {
        const int w = static_cast<int>(1295 * kPixelsPerUnit), h = w * tile->h / tile->w;
        Surface scaled = Smooth(tile.get(), w, h);
        // Puts the point 190/360 of the way down the tile on the feet line, whatever the scaled
        // height.
        SDL_Rect dst{0, top + kGroundY - h * 190 / 360, w, h};
        SDL_BlitSurface(scaled.get(), nullptr, page, &dst);
        // The tile comes out 717 px wide, so a second copy fills the last three columns of the 720
        // px canvas.
        dst.x += w;
        SDL_BlitSurface(scaled.get(), nullptr, page, &dst);
    }
    // The hero alternates every band and the frame every two, so four bands show both heroes in
    // both frames.
    const bool sorceress = band % 2 == 1;
    const std::string frame = band % 4 < 2 ? "_1" : "_2";
    const double body = kBodyUnits * kPixelsPerUnit;
    const double heroX = 90, heroY = top + kGroundY - body * (kFeetFraction - 0.5);
    Surface hero = Load(assetDir, std::string("texture/character/") + (sorceress ? "Sorcerer" : "Knight M") + frame);
    Surface weapon = Load(assetDir, sorceress ? "texture/item/Rune Staff" : "texture/item/Knight Sword");
    Surface shield = Load(assetDir, "texture/item/Knight Shield");
    DrawCentred(page, hero.get(), heroX, heroY, body);
    // Hand points have y up while page rows grow downwards, hence the subtraction: the shield's
    // -20 units land about 11 px below the body centre.
    DrawCentred(page, shield.get(), heroX + kShieldHandX * kPixelsPerUnit, heroY - kShieldHandY * kPixelsPerUnit,
                kShieldUnits * kPixelsPerUnit);
    DrawCentred(page, weapon.get(), heroX + kWeaponCentreX * kPixelsPerUnit, heroY - kWeaponCentreY * kPixelsPerUnit,
                kWeaponUnits * kPixelsPerUnit);

    for (int i = 0; i < kMonstersPerBand; ++i) {
        const size_t row = static_cast<size_t>(band * kMonstersPerBand + i);
        if (row >= monsters.size()) break;
        const std::string& name = monsters[row];
        const bool dragon = name.size() >= 6 && name.ends_with("Dragon");
        const double size = (dragon ? kDragonUnits : kBodyUnits) * kPixelsPerUnit;
        const double x = 250 + i * 125;
        Surface picture = Load(assetDir, "texture/monster/" + name + frame);
        // The centre rises with the size, so dragons and smaller monsters stand on the same feet
        // line.
        DrawCentred(page, picture.get(), x, top + kGroundY - size * (kFeetFraction - 0.5), size);
        const SDL_Color ink{30, 24, 40, 255};
        Surface label(TTF_RenderUTF8_Blended(font, (std::to_string(row) + " " + name).c_str(), ink), SDL_FreeSurface);
        if (label) {
            // Odd slots sit 18 px lower so that long neighbouring names do not run into each
            // other.
            SDL_Rect dst{static_cast<int>(x) - label->w / 2, top + 8 + (i % 2) * 18, label->w, label->h};
            SDL_BlitSurface(label.get(), nullptr, page, &dst);
        }
    }
}

}  // namespace

int DrawMockups(const fs::path& assetDir, const fs::path& outDir, TTF_Font* font) {
    const auto monsters = MonsterNames(assetDir);
    // Rounds up: 9 monsters need 3 bands, the last holding one.
    const int bands = static_cast<int>((monsters.size() + kMonstersPerBand - 1) / kMonstersPerBand);
    int pages = 0;
    for (int first = 0; first < bands; first += kBandsPerPage) {
        const int count = std::min(kBandsPerPage, bands - first);
        Surface page(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, count * kBandHeight, 32, SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
        // A new surface starts out transparent; this fill makes the page opaque black where no
        // picture lands.
        SDL_FillRect(page.get(), nullptr, SDL_MapRGB(page->format, 0, 0, 0));
        for (int b = 0; b < count; ++b) DrawBand(page.get(), b * kBandHeight, first + b, assetDir, monsters, font);
        char name[32];
        std::snprintf(name, sizeof name, "mockup-%02d.png", ++pages);
        if (IMG_SavePNG(page.get(), (outDir / name).string().c_str()) != 0) throw std::runtime_error(IMG_GetError());
    }
    return pages;
}

}  // namespace wk::sheet
