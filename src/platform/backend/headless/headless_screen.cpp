/*
 * Draws into a surface in memory and reads the result back from it. Create makes the surface, a
 * software renderer on top of it and the SdlRenderer that drawing goes through. Call Present
 * before PixelAt, which reads the surface's memory directly and does not flush waiting draws.
 */
#include "platform/backend/headless/headless_screen.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/png_capture.h"
#include "platform/render/sdl_renderer.h"

namespace wk {
namespace {
constexpr int kCanvasW = static_cast<int>(Camera::kCanvasWidth);
constexpr int kCanvasH = static_cast<int>(Camera::kCanvasHeight);
}  // namespace

std::unique_ptr<HeadlessScreen> HeadlessScreen::Create() {
    // Owned from the start, so an early return below frees whatever was made so far.
    std::unique_ptr<HeadlessScreen> s(new HeadlessScreen());
    s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s->surface_) {
        Log::Error("cannot create the headless canvas: {}", SDL_GetError());
        return nullptr;
    }
    s->sdlRenderer_ = SDL_CreateSoftwareRenderer(s->surface_);
    if (!s->sdlRenderer_) {
        Log::Error("cannot create the software renderer: {}", SDL_GetError());
        return nullptr;
    }
    s->renderer_ = std::make_unique<SdlRenderer>(s->sdlRenderer_, s->surface_);
    return s;
}

HeadlessScreen::~HeadlessScreen() {
    // Goes in the reverse order of Create, since each object uses the one made before it.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Renderer& HeadlessScreen::renderer() { return *renderer_; }

void HeadlessScreen::Present() {
    renderer_->Flush();
    SDL_RenderPresent(sdlRenderer_);
}

std::vector<uint8_t> HeadlessScreen::CaptureScreenPng() { return CaptureRendererPng(sdlRenderer_, kCanvasW, kCanvasH); }

bool HeadlessScreen::CaptureScreenPng(const std::string& path) { return WriteFileBytes(path, CaptureScreenPng()); }

uint32_t HeadlessScreen::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= kCanvasW || y >= kCanvasH) return 0;
    // The pitch counts bytes and may include padding, so the row is found in bytes first. The mask
    // drops alpha: 0xFF102030 becomes 0x102030.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
}

}  // namespace wk
