#include "platform/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/texture.h"

namespace wk {
namespace {

class SdlTexture final : public Texture {
public:
    SdlTexture(std::string name, int w, int h, SDL_Texture* handle, std::shared_ptr<bool> alive)
        : Texture(std::move(name), w, h), handle_(handle), alive_(std::move(alive)) {}
    ~SdlTexture() override {
        if (*alive_) SDL_DestroyTexture(handle_);
    }
    SDL_Texture* handle() const { return handle_; }

private:
    SDL_Texture* handle_;
    std::shared_ptr<bool> alive_;
};

unsigned char ToByte(float v) { return static_cast<unsigned char>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

struct SdlRenderer::Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<bool>(true)), batch_(std::make_unique<Batch>()) {
    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    white_ = CreateTexture("white", 1, 1, whitePixel);
    batch_->vertices.reserve(4096);
    batch_->indices.reserve(6144);
}

SdlRenderer::~SdlRenderer() {
    white_.reset();
    *alive_ = false;
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(std::string name, int width, int height, const uint8_t* rgba) {
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            std::max(width, 1), std::max(height, 1));
    if (!handle) {
        Log::Error("could not create texture {} ({}x{}): {}", name, width, height, SDL_GetError());
        return std::make_shared<Texture>(std::move(name), width, height);
    }
    if (rgba && width > 0 && height > 0) SDL_UpdateTexture(handle, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(std::move(name), width, height, handle, alive_);
}

void SdlRenderer::Clear(Color color) {
    Flush();
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Submit(const Quad& quad) {
    // A texture made while no SDL renderer existed has no GPU copy: nothing to draw.
    const auto* texture = dynamic_cast<const SdlTexture*>(quad.texture);
    if (!texture) return;
    if (texture->handle() != batch_->texture) {
        Flush();
        batch_->texture = texture->handle();
    }
    const int base = static_cast<int>(batch_->vertices.size());
    const SDL_Color color{ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b), ToByte(quad.color.a)};
    for (int i = 0; i < 4; ++i)
        batch_->vertices.push_back({{quad.corners[i].x, quad.corners[i].y}, color, {quad.uvs[i].x, quad.uvs[i].y}});
    for (int i : {0, 1, 2, 0, 2, 3}) batch_->indices.push_back(base + i);
}

void SdlRenderer::Flush() {
    Batch& b = *batch_;
    if (b.vertices.empty()) return;
    if (SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size())) != 0)
        Log::Error("SDL_RenderGeometry failed: {}", SDL_GetError());
    ++geometryCalls_;
    b.vertices.clear();
    b.indices.clear();
}

}  // namespace wk
