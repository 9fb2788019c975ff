#pragma once
// Draws the frame: every active camera in rising depth, each with the renderables of the layers it sees.
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/render/draw_order.h"

namespace wk {

class Camera;
class Renderer;
class Renderable;
class Screen;

class RenderSystem final : public EngineSystem {
public:
    // Draws onto `screen`, which must outlive this system; its renderer makes the textures from now on.
    explicit RenderSystem(Screen& screen);
    ~RenderSystem() override;

    void Render() override;
    // Draws and presents the scene now, whether or not `drawing` is on.
    void Draw();

    Renderer& renderer() { return *renderer_; }
    Screen& screen() { return screen_; }
    // The canvas colour where no camera clears and nothing is drawn.
    Color clearColor = Color::black();
    // Off: frames are stepped without being drawn (a headless run draws only the frames it captures).
    bool drawing = true;

private:
    struct Item {
        DrawOrder order;
        Renderable* renderable;
    };
    Screen& screen_;
    Renderer* renderer_;
    std::vector<Item> items_;
    std::vector<Camera*> cameras_;
};

}  // namespace wk
