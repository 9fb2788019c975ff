#pragma once
// What draws: an SDL renderer on a window or an offscreen surface, or a null one that only counts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/quad.h"

namespace wk {

class Texture;

struct RenderStats {
    long long draws = 0;
    long long missingTextureDraws = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // A texture from straight-alpha RGBA pixels (4 bytes a pixel, rows packed); `rgba` may be null when
    // the renderer does not draw pixels. Never null.
    virtual std::shared_ptr<Texture> CreateTexture(std::string name, int width, int height, const uint8_t* rgba) = 0;
    // Packed straight-alpha RGBA of a picture's known size, made when first needed; empty when it cannot be.
    using PixelSource = std::function<std::vector<uint8_t>()>;
    // A texture of known size whose pixels come from `source` the first time it is drawn (never, for a picture
    // that is never drawn). This base asks for them at once, and only when it draws pixels. Never null.
    virtual std::shared_ptr<Texture> CreateTextureOnDemand(std::string name, int width, int height, PixelSource source);
    // Gives a texture this renderer made, and that only the caller holds, new pixels of a possibly new size in
    // place (`rgba` as for CreateTexture); false, the texture unchanged, when it cannot. This base never can.
    virtual bool UpdateTexture(Texture& texture, int width, int height, const uint8_t* rgba);
    // False when the renderer never looks at pixels, so loaders may skip decoding them.
    virtual bool drawsPixels() const = 0;
    // A 1x1 white picture for flat-coloured quads.
    virtual const Texture& white() const = 0;

    // Starts a frame: the frame's counters go back to zero.
    void BeginFrame() {
        frame_ = {};
        OnBeginFrame();
    }
    // Fills the whole canvas with a colour (pending quads are drawn first).
    virtual void Clear(Color color) = 0;
    // Queues one quad; one without a texture is counted as missing and not drawn.
    void Draw(const Quad& quad);
    // Draws everything queued.
    virtual void Flush() = 0;

    const RenderStats& frameStats() const { return frame_; }
    const RenderStats& totalStats() const { return total_; }

protected:
    virtual void Submit(const Quad& quad) = 0;
    // What a renderer keeps from frame to frame is looked over here.
    virtual void OnBeginFrame() {}

private:
    RenderStats frame_;
    RenderStats total_;
};

}  // namespace wk
