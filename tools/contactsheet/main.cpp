// contactsheet: lays every baked PNG under an asset folder on pages with its resource name and size, and (for a
// full run) draws road mock-ups at the phone's own scale.
//   contactsheet ASSET_DIR OUT_DIR FONT.ttf [name-prefix ...]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "mockup.h"

namespace {

namespace fs = std::filesystem;

// With a 16 px margin and gap, a row holds eight small cells (the last ends at 1728) or two large
// ones (the second ends at 1768), within the limit of 1784.
constexpr int kPageWidth = 1800;
constexpr int kPageHeight = 2200;
constexpr int kMargin = 16;
constexpr int kSmallBox = 200;  // pictures up to kLargeSide px get a square cell
constexpr int kLargeSide = 600;
constexpr int kLargeBoxWidth = 868;  // bigger pictures get half a page
constexpr int kLargeBoxHeight = 520;
constexpr int kLabelHeight = 40;
constexpr int kFontSize = 13;
constexpr int kChecker = 12;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The new surface is fully transparent, and the returned pointer frees it.
Surface MakeSurface(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
}

// Returns src scaled to w x h with smooth filtering (halving first, so big reductions do not alias).
Surface Scaled(SDL_Surface* src, int w, int h) {
    // The linear stretch works on 32-bit surfaces, so the source is converted to the same format
    // as the targets first.
    Surface current(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    while (current && (current->w > 2 * w || current->h > 2 * h)) {
        // From 1600x1600 to 200x200 the steps are 800, 400 and the final stretch. The max keeps a
        // side that is already small enough from dropping below its target, as with 1000x100 to
        // 200x100.
        Surface half = MakeSurface(std::max(w, current->w / 2), std::max(h, current->h / 2));
        SDL_SoftStretchLinear(current.get(), nullptr, half.get(), nullptr);
        current = std::move(half);
    }
    Surface out = MakeSurface(w, h);
    if (current) SDL_SoftStretchLinear(current.get(), nullptr, out.get(), nullptr);
    // Blending lets the checkerboard show through transparent pixels when the picture is pasted.
    SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    return out;
}

// Draws picture scaled to w x h with its top-left corner at (x, y).
void Paste(SDL_Surface* page, SDL_Surface* picture, int x, int y, int w, int h) {
    Surface scaled = Scaled(picture, std::max(1, w), std::max(1, h));
    // The blit uses just the position from dst; the size was settled by the scaling above.
    SDL_Rect dst{x, y, w, h};
    SDL_BlitSurface(scaled.get(), nullptr, page, &dst);
}

struct Entry {
    std::string name;  // resource path without extension
    fs::path file;
};

std::vector<Entry> Collect(const fs::path& root, const std::vector<std::string>& prefixes) {
    std::vector<Entry> entries;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (!item.is_regular_file() || item.path().extension() != ".png") continue;
        // For a file ui/button.png under root the name is "ui/button", with forward slashes on
        // every platform. Prefixes are matched against this whole path, and no prefixes means
        // every picture is wanted.
        std::string name = fs::relative(item.path(), root).replace_extension().generic_string();
        const bool wanted = prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(),
                                                            [&](const std::string& p) { return name.starts_with(p); });
        if (wanted) entries.push_back({name, item.path()});
    }
    // Directory iteration has no fixed order, so sorting keeps the pages the same from run to run.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

// A checkerboard shows which parts of a picture are transparent.
void FillChecker(SDL_Surface* page, const SDL_Rect& box) {
    for (int y = box.y; y < box.y + box.h; y += kChecker) {
        for (int x = box.x; x < box.x + box.w; x += kChecker) {
            const bool dark = (((x - box.x) / kChecker) + ((y - box.y) / kChecker)) % 2 == 0;
            // Cells at the right and bottom edges are cut to the box: a width of 30 gives 12, 12
            // and 6.
            SDL_Rect cell{x, y, std::min(kChecker, box.x + box.w - x), std::min(kChecker, box.y + box.h - y)};
            SDL_FillRect(page, &cell,
                         dark ? SDL_MapRGB(page->format, 196, 196, 204) : SDL_MapRGB(page->format, 232, 232, 238));
        }
    }
}

// Wraps the text at width and crops it to kLabelHeight, so a long name cannot run into the row
// below. Text that fails to render is left out without stopping the run.
void DrawLabel(SDL_Surface* page, TTF_Font* font, const std::string& text, int x, int y, int width) {
    const SDL_Color ink{30, 24, 40, 255};
    Surface label(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, static_cast<Uint32>(width)), SDL_FreeSurface);
    if (!label) return;
    SDL_Rect src{0, 0, std::min(label->w, width), std::min(label->h, kLabelHeight)};
    SDL_Rect dst{x, y, src.w, src.h};
    SDL_BlitSurface(label.get(), &src, page, &dst);
}

// Saves the top usedHeight rows of the page, so a short last page is not mostly blank.
void SavePage(SDL_Surface* page, int usedHeight, const fs::path& outDir, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "page-%02d.png", number);
    // The clamp keeps the height between one row and the full page, which makes the crop a valid
    // surface in either case.
    Surface cropped = MakeSurface(page->w, std::clamp(usedHeight, 1, page->h));
    SDL_Rect area{0, 0, page->w, cropped->h};
    SDL_BlitSurface(page, &area, cropped.get(), nullptr);
    if (IMG_SavePNG(cropped.get(), (outDir / name).string().c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

int Run(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: contactsheet ASSET_DIR OUT_DIR FONT.ttf [name-prefix ...]\n");
        return 2;
    }
    const fs::path root = argv[1], outDir = argv[2];
    std::vector<std::string> prefixes(argv + 4, argv + argc);
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(argv[3], kFontSize), TTF_CloseFont);
    if (!font) throw std::runtime_error(std::string("cannot open font: ") + TTF_GetError());
    // Everything in OUT_DIR is deleted. This comes after the font is opened, so a wrong font path
    // leaves the earlier pages in place.
    fs::remove_all(outDir);
    fs::create_directories(outDir);

    const auto entries = Collect(root, prefixes);
    Surface page = MakeSurface(kPageWidth, kPageHeight);
    int pageNumber = 1, x = kMargin, y = kMargin, rowHeight = 0, onPage = 0;
    // Saves the current page and resets the layout state it shares with the loop below. The height
    // passed on includes the row in progress, and pageNumber then names the new page, so at the
    // end it equals the page count.
    auto newPage = [&] {
        SavePage(page.get(), y + rowHeight, outDir, pageNumber++);
        page = MakeSurface(kPageWidth, kPageHeight);
        SDL_FillRect(page.get(), nullptr, SDL_MapRGB(page->format, 250, 248, 244));
        x = kMargin;
        y = kMargin;
        rowHeight = 0;
        onPage = 0;
    };
    // The first page needs its own fill, because newPage colours just the pages it creates.
    SDL_FillRect(page.get(), nullptr, SDL_MapRGB(page->format, 250, 248, 244));
    for (const auto& entry : entries) {
        Surface picture(IMG_Load(entry.file.string().c_str()), SDL_FreeSurface);
        // An unreadable picture is reported and takes no cell, and the run goes on.
        if (!picture) {
            std::fprintf(stderr, "contactsheet: cannot read %s\n", entry.file.string().c_str());
            continue;
        }
        const bool large = std::max(picture->w, picture->h) > kLargeSide;
        const int boxW = large ? kLargeBoxWidth : kSmallBox, boxH = large ? kLargeBoxHeight : kSmallBox;
        if (x + boxW > kPageWidth - kMargin) {
            x = kMargin;
            y += rowHeight;
            rowHeight = 0;
        }
        // The onPage test prevents an empty page from being saved. This runs after the row wrap,
        // so y is already that of the row the cell would use.
        if (y + boxH + kLabelHeight > kPageHeight - kMargin && onPage > 0) newPage();
        // The 1.0 keeps small pictures at their own size. A 400x300 picture in a 200 px cell gets
        // 0.5, becomes 200x150 and is moved down 25 px to sit in the middle.
        const double scale =
            std::min({1.0, static_cast<double>(boxW) / picture->w, static_cast<double>(boxH) / picture->h});
        // A very thin picture could round down to 0 px, so each side is kept at 1 or more.
        SDL_Rect dst{x, y, std::max(1, static_cast<int>(picture->w * scale)),
                     std::max(1, static_cast<int>(picture->h * scale))};
        dst.x += (boxW - dst.w) / 2;
        dst.y += (boxH - dst.h) / 2;
        FillChecker(page.get(), dst);
        Paste(page.get(), picture.get(), dst.x, dst.y, dst.w, dst.h);
        DrawLabel(page.get(), font.get(),
                  entry.name + "  " + std::to_string(picture->w) + "x" + std::to_string(picture->h), x, y + boxH + 2,
                  boxW);
        x += boxW + kMargin;
        // The tallest cell sets the row height: 256 for small cells, 576 as soon as a large one
        // joins the row.
        rowHeight = std::max(rowHeight, boxH + kLabelHeight + kMargin);
        ++onPage;
    }
    // The last page is saved here, also when no picture matched; it is then a blank strip as high
    // as the margin.
    SavePage(page.get(), y + rowHeight, outDir, pageNumber);
    const int mockups = prefixes.empty() ? wk::sheet::DrawMockups(root, outDir, font.get()) : 0;
    std::printf("contactsheet: %zu pictures on %d pages, %d road mock-ups in %s\n", entries.size(), pageNumber, mockups,
                outDir.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "contactsheet: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // Run returns 2 for wrong usage and 0 on success; an exception leaves 1. The font and surfaces
    // belong to Run, so they are freed before the libraries shut down below.
    int code = 1;
    try {
        code = Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contactsheet: %s\n", e.what());
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return code;
}
