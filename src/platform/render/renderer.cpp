/*
 * Counts each quad per frame and in total before passing textured ones to the backend's Submit,
 * and gives backends default ways to make textures.
 */
#include "platform/render/renderer.h"

namespace wk {

std::shared_ptr<Texture> Renderer::CreateTextureOnDemand(std::string name, int width, int height, PixelSource source) {
    if (!drawsPixels()) return CreateTexture(std::move(name), width, height, nullptr);
    const std::vector<uint8_t> rgba = source();
    // An empty vector's data() need not be null, so a failed source is turned into null
    // explicitly.
    return CreateTexture(std::move(name), width, height, rgba.empty() ? nullptr : rgba.data());
}

bool Renderer::UpdateTexture(Texture&, int, int, const uint8_t*) { return false; }

void Renderer::Draw(const Quad& quad) {
    ++frame_.draws;
    ++total_.draws;
    if (!quad.texture) {
        ++frame_.missingTextureDraws;
        ++total_.missingTextureDraws;
        return;
    }
    Submit(quad);
}

}  // namespace wk
