#pragma once
// A renderer that draws nothing and counts what it was asked to draw (headless tests, the autopilot).
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace wk {

class NullRenderer final : public Renderer {
public:
    NullRenderer() : white_("white", 1, 1) {}
    std::shared_ptr<Texture> CreateTexture(std::string name, int width, int height, const uint8_t*) override {
        return std::make_shared<SizeOnlyTexture>(std::move(name), width, height);
    }
    bool UpdateTexture(Texture& texture, int width, int height, const uint8_t*) override {
        auto* own = dynamic_cast<SizeOnlyTexture*>(&texture);
        if (!own) return false;
        own->Resize(width, height);
        return true;
    }
    bool drawsPixels() const override { return false; }
    const Texture& white() const override { return white_; }
    void Clear(Color) override {}
    void Flush() override {}

protected:
    void Submit(const Quad&) override {}

private:
    // A texture with a size and no pixels, which this renderer may resize.
    class SizeOnlyTexture final : public Texture {
    public:
        using Texture::Resize;
        using Texture::Texture;
    };
    Texture white_;
};

}  // namespace wk
