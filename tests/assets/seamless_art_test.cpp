// The pictures laid side by side on the road join without a visible line: every ground tile, road map and menu
// background next to itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resources.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace wk {
namespace {

// A texture that keeps its straight-alpha RGBA pixels.
class PixelTexture final : public Texture {
public:
    PixelTexture(std::string name, int w, int h, const uint8_t* rgba)
        : Texture(std::move(name), w, h), pixels(rgba, rgba + static_cast<size_t>(w) * h * 4) {}
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width() + x) * 4]; }
    std::vector<uint8_t> pixels;
};

class PixelKeepingRenderer final : public Renderer {
public:
    std::shared_ptr<Texture> CreateTexture(std::string name, int w, int h, const uint8_t* rgba) override {
        if (!rgba) return std::make_shared<Texture>(std::move(name), w, h);
        return std::make_shared<PixelTexture>(std::move(name), w, h, rgba);
    }
    bool drawsPixels() const override { return true; }
    const Texture& white() const override { return white_; }
    void Clear(Color) override {}
    void Flush() override {}

protected:
    void Submit(const Quad&) override {}

private:
    Texture white_{"white", 1, 1};
};

class SeamlessArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(WENDELKIN_ASSET_DIR);
        Resources::SetRenderer(&renderer);
    }
    void TearDown() override {
        Resources::SetRenderer(nullptr);
        Resources::SetRoot(".");
    }
    std::shared_ptr<PixelTexture> Load(const std::string& path) {
        auto texture = std::dynamic_pointer_cast<PixelTexture>(Resources::LoadTexture(path));
        EXPECT_NE(texture, nullptr) << path;
        return texture;
    }
    PixelKeepingRenderer renderer;
};

// Colour (premultiplied, so see-through pixels of any colour agree) differs visibly.
bool Differs(const uint8_t* a, const uint8_t* b) {
    int sum = 0;
    for (int i = 0; i < 3; ++i) sum += std::abs(a[i] * a[3] - b[i] * b[3]) / 255;
    return sum + std::abs(a[3] - b[3]) > 60;
}

// Share of rows where column xa of `a` and column xb of `b` differ visibly.
double RowsDiffering(const PixelTexture& a, int xa, const PixelTexture& b, int xb) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) count += Differs(a.At(xa, y), b.At(xb, y)) ? 1 : 0;
    return static_cast<double>(count) / a.height();
}

// `left` followed by `right`: the two columns at the join agree as neighbouring columns inside a picture do,
// and neither edge column stands out from the columns just inside it on most rows, as an outline down the
// edge does (small repeating details such as grass blades differ on a few rows only).
void ExpectJoins(const PixelTexture& left, const PixelTexture& right, const std::string& what) {
    ASSERT_EQ(left.height(), right.height()) << what;
    const int last = left.width() - 1;
    constexpr int kInside = 4;
    // Neighbouring columns inside a picture differ where a steep outline crosses them, on a few percent of rows;
    // a busy picture (gravel) differs as much all over, so the join may be as busy as its busier columns.
    std::vector<double> inside;
    for (int x = 0; x + 1 < left.width(); x += 5) inside.push_back(RowsDiffering(left, x, left, x + 1));
    std::sort(inside.begin(), inside.end());
    const double busy = inside.empty() ? 0 : inside[inside.size() * 9 / 10];
    EXPECT_LE(RowsDiffering(left, last, right, 0), std::max(0.04, 1.25 * busy)) << what << ": the join";
    constexpr double kLineShare = 0.25;
    EXPECT_LT(RowsDiffering(left, last, left, last - kInside), kLineShare) << what << ": the left picture's right edge";
    EXPECT_LT(RowsDiffering(right, 0, right, kInside), kLineShare) << what << ": the right picture's left edge";
}

// Columns of the road (rows 100 to 290 of a tile) that show the bare road colour only: no rut, stone or leaf.
std::vector<bool> PlainRoadColumns(const PixelTexture& tile) {
    std::map<uint32_t, int> counts;
    auto key = [](const uint8_t* p) { return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]; };
    for (int y = 100; y <= 290; y += 5)
        for (int x = 0; x < tile.width(); x += 3) ++counts[key(tile.At(x, y))];
    const uint32_t road =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const uint8_t bare[4] = {static_cast<uint8_t>(road >> 16), static_cast<uint8_t>(road >> 8),
                             static_cast<uint8_t>(road), 255};
    std::vector<bool> plain(static_cast<size_t>(tile.width()), true);
    for (int x = 0; x < tile.width(); ++x)
        for (int y = 100; y <= 290 && plain[static_cast<size_t>(x)]; ++y)
            if (Differs(tile.At(x, y), bare)) plain[static_cast<size_t>(x)] = false;
    return plain;
}

// The road lays each tile next to itself (both tiles change together), so each tile must join itself, and the
// road at the join must look like the road anywhere else: no band of bare road, free of the details the middle
// has, where two tiles meet.
TEST_F(SeamlessArtTest, EveryGroundTileJoinsItselfWithTheRoadUnbrokenAtTheJoin) {
    for (int i = 1; i <= 10; ++i) {
        const std::string name = "sprite/tile" + std::to_string(i);
        auto tile = Load(name);
        if (!tile) continue;
        ExpectJoins(*tile, *tile, name);
        const std::vector<bool> plain = PlainRoadColumns(*tile);
        const int w = tile->width();
        // The bare stretch through the join, from the right edge on into the left one.
        int atJoin = 0;
        for (int x = w - 1; x >= 0 && plain[static_cast<size_t>(x)]; --x) ++atJoin;
        for (int x = 0; x < w && plain[static_cast<size_t>(x)]; ++x) ++atJoin;
        // The longest bare stretch inside the tile.
        int inside = 0;
        for (int x = 0, start = -1; x <= w; ++x) {
            const bool bare = x < w && plain[static_cast<size_t>(x)];
            if (bare && start < 0) start = x;
            if (bare || start < 0) continue;
            if (start > 0 && x < w) inside = std::max(inside, x - start);
            start = -1;
        }
        EXPECT_LE(atJoin, std::max(inside, 12)) << name << ": a bare band where two tiles meet";
    }
}

TEST_F(SeamlessArtTest, EveryBackgroundJoinsItself) {
    std::vector<std::string> paths;
    for (int i = 1; i <= 8; ++i) paths.push_back("texture/map/map_0" + std::to_string(i));
    for (int i = 1; i <= 12; ++i)
        paths.push_back("texture/map_nocolor/menu_background_0" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    for (const auto& path : paths)
        if (auto picture = Load(path)) ExpectJoins(*picture, *picture, path);
}

}  // namespace
}  // namespace wk
