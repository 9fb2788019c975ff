/*
 * Gathers the active renderables each camera sees, sorts them by draw order and lets them queue
 * quads on the screen's renderer. Cameras are drawn one after another into the same canvas, which
 * is presented once at the end.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/camera.h"
#include "platform/render/renderable.h"
#include "platform/render/screen.h"

namespace wk {

RenderSystem::RenderSystem(Screen& screen) : screen_(screen), renderer_(&screen.renderer()) {
    Resources::SetRenderer(renderer_);
}

RenderSystem::~RenderSystem() {
    // Another system may have registered its renderer since, and that one must stay.
    if (Resources::renderer() == renderer_) Resources::SetRenderer(nullptr);
}

void RenderSystem::Render() {
    if (drawing) Draw();
}

void RenderSystem::Draw() {
    Renderer& r = renderer();
    r.BeginFrame();
    Camera::AllCameras(cameras_);
    // A first camera that clears covers the whole canvas itself: filling it twice costs a full-canvas pass.
    if (cameras_.empty() || !cameras_.front()->clearBackground) r.Clear(clearColor);
    for (Camera* camera : cameras_) {
        if (camera->clearBackground) r.Clear(camera->backgroundColor);
        items_.clear();
        for (Renderable* renderable : Renderable::all()) {
            if (!renderable->isActiveAndEnabled() || !camera->Sees(renderable->gameObject().layer)) continue;
            items_.push_back({DrawOrderOf(*renderable), renderable});
        }
        // std::sort may reorder equal items, so the key itself has to break ties.
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
        RenderContext context{r, *camera, WorldToCanvas(*camera)};
        for (const Item& item : items_) {
            // The context is shared by all items: without this, one group's fade would carry over
            // to the next item.
            context.groupAlpha = item.order.groupAlpha;
            item.renderable->Draw(context);
        }
        // Quads still queued have to reach the canvas before it is presented.
        r.Flush();
    }
    screen_.Present();
}

}  // namespace wk
