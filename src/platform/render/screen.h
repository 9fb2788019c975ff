#pragma once
// Where frames end up: a window, an offscreen surface, or nowhere. Owns the renderer that draws the canvas.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/null_renderer.h"

namespace wk {

class Screen {
public:
    virtual ~Screen() = default;
    // The renderer that draws into the 720x1280 canvas.
    virtual Renderer& renderer() = 0;
    // Shows the frame drawn since the last call.
    virtual void Present() = 0;
    // Writes the last presented canvas as a PNG file; false (and a log line) when it could not.
    virtual bool CaptureScreenPng(const std::string& path) = 0;
    // The last presented canvas encoded as PNG; empty when this screen has no pixels.
    virtual std::vector<uint8_t> CaptureScreenPng() = 0;
};

// A screen with no pixels: frames go to its renderer `R` and nowhere else.
template <class R>
class ScreenWithoutPixels final : public Screen {
public:
    Renderer& renderer() override { return drawer; }
    void Present() override {}
    bool CaptureScreenPng(const std::string&) override { return false; }
    std::vector<uint8_t> CaptureScreenPng() override { return {}; }
    R drawer;
};

// Frames counted by a null renderer.
using NullScreen = ScreenWithoutPixels<NullRenderer>;

}  // namespace wk
