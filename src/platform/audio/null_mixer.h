#pragma once
// A mixer with no device: it keeps the channels' bookkeeping and plays nothing, so headless runs are
// deterministic and behave exactly like a device would.
#include "platform/audio/mixer.h"

namespace wk {

class NullMixer final : public Mixer {
public:
    using Mixer::Mixer;
    // Accepts any bytes: the clip's length was read already and there is nothing to decode for.
    std::unique_ptr<MixerSound> Decode(std::span<const std::uint8_t> bytes) override;
    bool reachesDevice() const override { return false; }

protected:
    void OnStart(int, const MixerSound&, bool, float, float) override {}
    void OnVolume(int, float) override {}
    void OnRelease(int) override {}
    void OnPaused(bool) override {}
};

}  // namespace wk
