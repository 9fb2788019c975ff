#pragma once
// A textured rectangle with materials whose texture can be offset (scrolling backgrounds and roads).
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/quad.h"
#include "platform/render/renderable.h"

namespace wk {

class Texture;

struct Material {
    std::shared_ptr<Texture> mainTexture;
    // Shifts the picture across the quad, repeating: 1 is one whole texture width (or height).
    Vector2 mainTextureOffset{0, 0};
    Color color = Color::white();

    // Sets the offset of a texture property; "_MainTex" is the only property a material has.
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
};

class MeshQuad final : public ComponentT<MeshQuad, Renderable> {
public:
    MeshQuad() : materials(1) {}

    // Size in local units, centred on the object.
    Vector2 size{100, 100};
    // Drawn with the first material; more may be kept for scripts that address them by index.
    std::vector<Material> materials;

    Material& material() { return materials.front(); }
    // The size of the world-space box around the quad.
    Vector2 boundsSize() const;

    void Draw(RenderContext& context) override;
};

}  // namespace wk
