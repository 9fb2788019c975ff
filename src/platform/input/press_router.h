#pragma once
// Presses: when a finger goes down, the topmost pressable object under it hears OnPress(true); when that
// finger lifts or is cancelled, the same object hears OnPress(false) if it still exists and is active.
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object_ref.h"
#include "platform/input/press_hit_source.h"

namespace wk {

class PressRouter final : public EngineSystem {
public:
    // Routes presses among this scene's objects; the world's colliders are a source from the start.
    explicit PressRouter(Scene& scene);
    ~PressRouter() override;

    // Adds a source of hits (the UI toolkit's), asked by priority, the earlier added first among equals.
    PressHitSource& AddSource(std::unique_ptr<PressHitSource> source);

    // Delivers this frame's presses and releases (after Update, so objects are where the game put them).
    void AfterUpdate() override;

private:
    struct Held {
        int finger;
        ObjectRef object;
    };
    GameObject* HitTest(Vector2 canvas) const;

    std::vector<std::unique_ptr<PressHitSource>> sources_;
    std::vector<Held> held_;
};

}  // namespace wk
