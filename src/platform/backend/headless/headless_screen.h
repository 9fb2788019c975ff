#pragma once
// A screen without a window: the software renderer draws the 720x1280 canvas into memory, for headless
// screenshots, tests and benchmarks.
#include <memory>

#include "platform/render/screen.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace wk {

class SdlRenderer;

class HeadlessScreen final : public Screen {
public:
    // nullptr (and a log line) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<HeadlessScreen> Create();
    ~HeadlessScreen() override;

    Renderer& renderer() override;
    void Present() override;
    bool CaptureScreenPng(const std::string& path) override;
    std::vector<uint8_t> CaptureScreenPng() override;
    // The canvas pixel at (x, y) as 0xRRGGBB, for tests that check what was drawn.
    uint32_t PixelAt(int x, int y) const;

private:
    HeadlessScreen() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace wk
