#pragma once
// Base of everything the render system draws: world sprites, quads, particles and UI widgets.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/render_context.h"

namespace wk {

class Renderable : public Component {
public:
    Renderable();
    Renderable(const Renderable& other);
    ~Renderable() override;

    // Order among the renderables a camera sees (within one render group): higher draws on top.
    int depth = 0;

    // Queues this object's quads for the camera in the context.
    virtual void Draw(RenderContext& context) = 0;

    // Creation order: the last tie-breaker of the draw order, so equal keys keep a stable order.
    uint64_t serial() const { return serial_; }
    // Every renderable alive (enabled or not), in no particular order.
    static const std::vector<Renderable*>& all();

private:
    void Enter();
    uint64_t serial_ = 0;
    size_t index_ = 0;
};

}  // namespace wk
