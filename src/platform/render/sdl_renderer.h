#pragma once
// The SDL renderer: quads batched by texture into SDL_RenderGeometry calls on the current render target.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/render/renderer.h"

struct SDL_Renderer;
struct SDL_Color;
struct SDL_Surface;
struct SDL_Texture;

namespace wk {

class StretchCache;

class SdlRenderer final : public Renderer {
public:
    // Draws with `renderer`, which the caller owns and keeps alive at least as long as this object. `canvas`,
    // when given, is the 32-bit surface a software `renderer` draws into: turned and mirrored pictures are then
    // drawn into it directly instead of through SDL's triangles.
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* canvas = nullptr);
    ~SdlRenderer() override;

    std::shared_ptr<Texture> CreateTexture(std::string name, int width, int height, const uint8_t* rgba) override;
    // Keeps the source until the texture is first drawn; then decodes, uploads and lets the source go.
    std::shared_ptr<Texture> CreateTextureOnDemand(std::string name, int width, int height,
                                                   PixelSource source) override;
    bool UpdateTexture(Texture& texture, int width, int height, const uint8_t* rgba) override;
    bool drawsPixels() const override { return true; }
    const Texture& white() const override { return *white_; }
    void Clear(Color color) override;
    void Flush() override;

    // SDL_RenderGeometry calls made since construction (batching shows here).
    long long geometryCalls() const { return geometryCalls_; }
    SDL_Renderer* native() const { return renderer_; }
    // Opaque pictures kept at their drawn size, because they were drawn the same in the frame before.
    size_t stretchedCopies() const;
    // Quads drawn into the canvas directly since construction.
    long long turnedFills() const { return turnedFills_; }

    // Draws what is queued with a texture before that texture is freed.
    void Forget(SDL_Texture* texture);
    // A picture is cut into kOpaqueGrid x kOpaqueGrid cells to know where it is opaque: the body of a framed
    // panel is, its rounded corners are not.
    static constexpr int kOpaqueGrid = 8;
    // An SDL texture, which of its cells hold only opaque pixels (bit y * kOpaqueGrid + x) and, when every
    // pixel is the same, that colour (straight RGBA).
    struct Handle {
        SDL_Texture* texture = nullptr;
        uint64_t opaqueCells = 0;
        // The size kept on the GPU, which the software rasteriser may have halved.
        int storedWidth = 1, storedHeight = 1;
        bool flat = false;
        std::array<uint8_t, 4> flatColor{};
    };
    // Uploads a picture (made smaller where the software rasteriser needs it); no texture when SDL refused.
    Handle MakeHandle(const std::string& name, int width, int height, const uint8_t* rgba);
    // Puts straight-alpha RGBA pixels of the texture's stored size into it.
    void Upload(SDL_Texture* texture, int width, int height, const uint8_t* rgba);
    // Reads from the stored pixels what drawing needs: the opaque cells and whether the picture is one colour.
    static void Describe(Handle& handle, int width, int height, const uint8_t* rgba);
    // The SDL texture behind a texture this renderer made; nullptr for any other.
    static SDL_Texture* NativeTexture(const Texture& texture);

protected:
    void Submit(const Quad& quad) override;
    void OnBeginFrame() override;

private:
    struct Batch;
    // Draws an upright, untinted quad from the copy of its picture kept at its drawn size, when one is kept
    // (`inset`: half a texel of the picture; the picture is opaque from texture row `opaqueFrom` down); false
    // when not.
    bool SubmitStretched(const Quad& quad, SDL_Texture* source, const Vector2& inset, float opaqueFrom, int blend);
    // Smaller rectangles are cheap to resample and not kept; a blended copy costs twice an opaque one to draw.
    static constexpr int kMinOpaqueStretch = 4096, kMinBlendedStretch = 65536;
    // Draws a quad that is not an upright rectangle straight into the canvas; false when it cannot be.
    bool SubmitTurned(const Quad& quad, SDL_Texture* source, const SDL_Color& color, int blend);
    // Whether SDL lets this renderer read its textures' pixels (a software renderer's streaming textures).
    bool TexturesReadable();
    SDL_Renderer* renderer_;
    // Where turned pictures are drawn directly; nullptr when they go through SDL.
    SDL_Surface* canvas_ = nullptr;
    // Textures outlive the renderer in caches: they reach it through this, which is cleared when it goes.
    std::shared_ptr<SdlRenderer*> self_;
    std::shared_ptr<Texture> white_;
    std::unique_ptr<Batch> batch_;
    std::unique_ptr<StretchCache> stretches_;
    static constexpr int kSoftwareTextureLimit = 2048;
    // Pixels converted for SDL, kept between uploads up to this size.
    static constexpr size_t kKeptUploadBytes = size_t{1} << 20;
    std::vector<uint8_t> upload_;
    bool software_ = false;
    long long geometryCalls_ = 0;
    long long turnedFills_ = 0;
};

}  // namespace wk
