#pragma once
// The presented artifact's own animation: it plays at half speed and, when it ends, the presentation closes.
#include "platform/core/component.h"

namespace wk {

class ArtifactFinder;

class ArtifactManager final : public ComponentT<ArtifactManager> {
public:
    static constexpr float kClipSpeed = 0.5f;
    ArtifactFinder* finder = nullptr;

    void Start() override;
    // Called by the end of the "artifact" animation.
    void StopArtifact();
};

}  // namespace wk
