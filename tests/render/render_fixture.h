#pragma once
// Generated pictures in a temporary asset folder, and an engine that draws through a render system.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "core/engine_fixture.h"
#include "platform/backend/headless/headless_screen.h"
#include "platform/core/resources.h"
#include "platform/render/png_capture.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "support/temp_folder.h"

namespace wk::test {

// A file of the source tree as text ("" when missing).
inline std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(WENDELKIN_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh asset root for one test; pictures written into it are generated, never shipped.
class TempAssets {
public:
    TempAssets() { Resources::SetRoot(dir_.string()); }
    ~TempAssets() { Resources::SetRoot("."); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes <root>/<path>.png, each pixel from `pixel(x, y)` as 0xRRGGBBAA.
    void WritePng(const std::string& path, int w, int h, const std::function<uint32_t(int, int)>& pixel) const {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t p = pixel(x, y);
                uint8_t* out = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                out[0] = p >> 24;
                out[1] = (p >> 16) & 0xFF;
                out[2] = (p >> 8) & 0xFF;
                out[3] = p & 0xFF;
            }
        ASSERT_TRUE(WriteFileBytes((dir_ / (path + ".png")).string(), EncodePng(w, h, rgba.data())));
    }
    void WriteSolidPng(const std::string& path, int w, int h, uint32_t rgba) const {
        WritePng(path, w, h, [rgba](int, int) { return rgba; });
    }
    std::filesystem::path root() const { return dir_; }

private:
    TempFolder folder_;
    std::filesystem::path dir_ = folder_.Path();
};

// Outlives the engine: the engine's render system draws onto the screen until the very end.
struct ScreenHolder {
    TempAssets assets;
    std::unique_ptr<Screen> screen_;
};

// An engine that draws every frame onto a screen made by the test.
class RenderTest : public ScreenHolder, public EngineTest {
protected:
    void UseScreen(std::unique_ptr<Screen> screen) {
        screen_ = std::move(screen);
        system_ = &engine.AddSystem(std::make_unique<RenderSystem>(*screen_));
    }
    Renderer& renderer() { return system_->renderer(); }
    RenderSystem* system_ = nullptr;
};

// A render test drawing onto the headless canvas, whose pixels the test reads back.
class HeadlessRenderTest : public RenderTest {
protected:
    void SetUp() override {
        auto s = HeadlessScreen::Create();
        ASSERT_TRUE(s);
        headless_ = s.get();
        UseScreen(std::move(s));
    }
    HeadlessScreen* headless_ = nullptr;
};

}  // namespace wk::test
