#pragma once
// A renderer that draws nothing and counts what it was asked to draw (headless tests, the autopilot).
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace wk {

class NullRenderer final : public Renderer {
public:
    NullRenderer() : white_("white", 1, 1) {}
    std::shared_ptr<Texture> CreateTexture(std::string name, int width, int height, const uint8_t*) override {
        return std::make_shared<Texture>(std::move(name), width, height);
    }
    bool drawsPixels() const override { return false; }
    const Texture& white() const override { return white_; }
    void Clear(Color) override {}
    void Flush() override {}

protected:
    void Submit(const Quad&) override {}

private:
    Texture white_;
};

}  // namespace wk
