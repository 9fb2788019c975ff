/*
 * Renders SVG text to a surface through SDL_image, checks its size and saves it as a PNG, creating
 * the target folder when needed.
 */
#include "rasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace wk::art {

void BakePng(const std::string& svg, int width, int height, const std::filesystem::path& file) {
    // The stream reads svg's own memory without copying it, so svg must outlive the load. Empty
    // text gives no stream and throws.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (source == nullptr) throw std::runtime_error(SDL_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source, width, height),
                                                                     SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) throw std::runtime_error("SVG did not parse for " + file.string() + ": " + IMG_GetError());
    // The loader keeps the drawing's proportions: a 100x50 drawing asked for at 200x200 comes out
    // 200x100 and is rejected here.
    if (surface->w != width || surface->h != height) {
        throw std::runtime_error(file.string() + " came out " + std::to_string(surface->w) + "x" +
                                 std::to_string(surface->h) + ", the template's aspect does not match " +
                                 std::to_string(width) + "x" + std::to_string(height));
    }
    std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

}  // namespace wk::art
