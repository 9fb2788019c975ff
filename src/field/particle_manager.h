#pragma once
// Keeps a scenery particle effect (the waterfall) running only while it is in view: it stops once its object
// leaves the band of ±1.94 world units around the view's centre and starts again when it comes back.
#include <string_view>

#include "platform/core/component.h"

namespace wk {

class ParticleManager final : public ComponentT<ParticleManager> {
public:
    static constexpr float kBand = 1.94f;
    static constexpr std::string_view kEffectChild = "XP_8BTWaterfallA_1A_0000";

    void Update() override;
};

}  // namespace wk
