#pragma once
// The cave on the eighth map: a tap on it finds the sky artifact, once.
#include "platform/core/component.h"

namespace wk {

class ArtifactHooks;

class SecretSpot final : public ComponentT<SecretSpot> {
public:
    ArtifactHooks* artifacts = nullptr;

    bool WantsPress() const override { return true; }
    void OnPress(bool isDown) override;
};

}  // namespace wk
