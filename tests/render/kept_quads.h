#pragma once
// A screen whose renderer keeps every quad it is given, in order, for tests that look at what was drawn.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace wk::test {

class QuadKeeper final : public Renderer {
public:
    std::shared_ptr<Texture> CreateTexture(std::string name, int w, int h, const uint8_t*) override {
        return std::make_shared<Texture>(std::move(name), w, h);
    }
    bool drawsPixels() const override { return false; }
    const Texture& white() const override { return white_; }
    void Clear(Color) override {}
    void Flush() override {}
    // The texture name of each quad, in drawing order.
    std::vector<std::string> TextureNames() const {
        std::vector<std::string> names;
        for (const Quad& q : quads) names.push_back(q.texture->name());
        return names;
    }
    std::vector<Quad> quads;

protected:
    void Submit(const Quad& q) override { quads.push_back(q); }

private:
    Texture white_{"white", 1, 1};
};

// A screen whose `drawer` keeps the quads.
using KeptScreen = ScreenWithoutPixels<QuadKeeper>;

}  // namespace wk::test
