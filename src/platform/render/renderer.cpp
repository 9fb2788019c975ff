#include "platform/render/renderer.h"

namespace wk {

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
