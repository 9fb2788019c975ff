#pragma once
// A picture in the world: texture, size in local units, tint, flips and a horizontal fill for bars.
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/anim_target.h"
#include "platform/render/drawn_pose.h"
#include "platform/render/quad.h"
#include "platform/render/renderable.h"

namespace wk {

class Texture;

class SpriteRenderer final : public ComponentT<SpriteRenderer, Renderable>, public AnimTarget {
public:
    std::shared_ptr<Texture> texture;
    // Size in local units; zero: the texture's pixel size times Texture::kUnitsPerPixel.
    Vector2 size{0, 0};
    // The point of the picture that sits on the object's position (0,0 bottom left, 1,1 top right).
    Vector2 pivot{0.5f, 0.5f};
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Shows the left part of the picture only (1: all of it), as health bars do.
    float fillAmount = 1.f;
    // The part of the texture to show.
    Rect uvRect{0, 0, 1, 1};
    // Drawn only: a walk's bob and lean; see DrawnPose.
    DrawnPose pose;
    // Gear held by another picture takes that picture's pose about that picture's lower edge; null: its own.
    const SpriteRenderer* poseFrom = nullptr;
    // 0..1: light laid over the picture's own shape, up to a white flash.
    float flash = 0.f;

    // Shows the sprite of this name (sprite/<name>.png); the name is kept even when the picture is missing.
    void SetSprite(std::string_view name);
    const std::string& spriteName() const { return spriteName_; }
    // The size drawn, in local units.
    Vector2 drawnSize() const;
    // The rectangle drawn, in local units, before any fill.
    Rect drawnRect() const;

    void Draw(RenderContext& context) override;
    // Animations fade the tint and swap the sprite.
    void SetAlpha(float alpha) override { color.a = alpha; }
    void SetSpriteName(std::string_view name) override { SetSprite(name); }

private:
    std::string spriteName_;
};

}  // namespace wk
